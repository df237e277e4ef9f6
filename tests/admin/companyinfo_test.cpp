/*
 * Follows the company details from their single table row into the dialog and back, and on to the
 * main window's title and status bar; also opens the about and introduction dialogs and their
 * links. The application's real forms are created for each test, so menu handlers of the main
 * window can be called directly. Dialogs opened that way are answered by a ModalScript, and links
 * are collected by an UrlCatcher. Both have to exist before the handler runs.
 */
#include "support/dbtest.h"
#include "support/urlcatcher.h"

#include "admin/bqxxform.h"
#include "admin/userinfoform.h"
#include "admin/xtjsform.h"
#include "app/forms.h"
#include "board/mainform.h"
#include "ui/modal.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUrl>

using test::DbTest;

namespace {

class CompanyInfoTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // This changes a row that must already be there. It comes before createAll(), so the forms
        // are made with these details in the table.
        exec("update [用户信息] set [用户名称]='老店',[联系电话]='123',[电子邮箱]='a@b.example',"
             "[公司网址]='',[联系地址]='东大街1号'");
        app::forms().createAll();
        main = app::forms().mainForm;
        info = app::forms().userinfoForm;
    }
    void TearDown() override
    {
        // The forms go before the database they work on, and main and info point to nothing valid
        // from here on.
        app::forms().destroyAll();
        DbTest::TearDown();
    }
    QStringList stored()
    {
        data::Query q(dm().mainADOC, "select * from [用户信息]");
        q.open();
        QStringList values;
        // The columns stand in the order of Edit1 to Edit5, so that stored(), boxes() and type()
        // can share one list of values.
        for (const char* c : {"用户名称", "联系电话", "电子邮箱", "公司网址", "联系地址"})
            values << q.text(c);
        return values;
    }
    QStringList boxes() const
    {
        return {info->Edit1->text(), info->Edit2->text(), info->Edit3->text(), info->Edit4->text(),
                info->Edit5->text()};
    }
    // Needs five values, one for each box; a shorter list would be read past its end.
    void type(const QStringList& values)
    {
        QLineEdit* edits[] = {info->Edit1, info->Edit2, info->Edit3, info->Edit4, info->Edit5};
        for (int i = 0; i < 5; ++i)
            edits[i]->setText(values[i]);
    }
    TmainForm* main = nullptr;
    TuserinfoForm* info = nullptr;
};

TEST_F(CompanyInfoTest, LauncherFillsTheBoxesFromTheTable)
{
    // Filling the boxes with "x" first shows that they are really loaded; the empty web address
    // must wipe its "x" as well.
    type({"x", "x", "x", "x", "x"});
    // The checks run inside the callback, while the dialog counts as open, and the returned value
    // becomes the answer of the dialog.
    ui::ModalScript script([&](QDialog* d) {
        EXPECT_EQ(d, info);
        EXPECT_EQ(boxes(), (QStringList{"老店", "123", "a@b.example", "", "东大街1号"}))
            << "an empty field empties its box";
        return int(QDialog::Rejected);
    });
    main->N43Click();
    EXPECT_EQ(script.shown(), QStringList{"userinfoForm"});
    EXPECT_FALSE(dm().ADODS_list.isOpen());
}

TEST_F(CompanyInfoTest, SaveTrimsStoresAndRenamesTheMainWindow)
{
    // Just the name is required: the four other fields may be cleared, and their old values are
    // overwritten with empty text.
    type({"  新店  ", " 555 ", "", "", ""});
    info->BitBtn1Click();
    EXPECT_TRUE(messages().take().isEmpty());
    EXPECT_EQ(info->result(), QDialog::Accepted);
    EXPECT_EQ(stored(), (QStringList{"新店", "555", "", "", ""}));
    EXPECT_EQ(info->CompanyName, "新店");
    EXPECT_EQ(main->windowTitle(), "澜岳休闲洗浴管理系统7.1版     用户名称：新店");
    EXPECT_EQ(main->statusPanel(1), " 本软件使用单位：新店");
}

TEST_F(CompanyInfoTest, EmptyNameIsRefusedAndCancelSavesNothing)
{
    const QString title = main->windowTitle();
    type({"   ", "555", "", "", ""});
    // A new QDialog already has the result 0, the same as Rejected. With -1 in place, an unchanged
    // result proves that the refusal did not close the dialog.
    info->setResult(-1);
    info->BitBtn1Click();
    const auto shown = messages().take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, "公司名称不能为空！");
    EXPECT_EQ(shown[0].caption, "提示信息");
    EXPECT_EQ(shown[0].icon, QMessageBox::Warning);
    EXPECT_EQ(info->focusWidget(), info->Edit1);
    EXPECT_EQ(info->result(), -1);

    type({"别的", "9", "9", "9", "9"});
    info->BitBtn2Click();
    EXPECT_EQ(info->result(), QDialog::Rejected);
    EXPECT_EQ(stored(), (QStringList{"老店", "123", "a@b.example", "", "东大街1号"}));
    EXPECT_EQ(main->windowTitle(), title);
    // CompanyName is filled by a successful save, so neither the refusal nor the cancel may leave
    // a name in it.
    EXPECT_TRUE(info->CompanyName.isEmpty());
}

// An update that matches no row is no error in SQL, so the save has to notice it and say so. It
// neither inserts the row nor carries the new name into the title, the status panel or
// CompanyName.
TEST_F(CompanyInfoTest, AFileWithoutTheCompanyRowSavesNothingAndKeepsTheTitle)
{
    exec("delete from [用户信息]");
    const QString title = main->windowTitle();
    const QString panel = main->statusPanel(1);
    type({"新店", "555", "", "", ""});
    info->setResult(-1);
    info->BitBtn1Click();
    const auto shown = messages().take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, "数据库中缺少“用户信息”的记录，设置未能保存！");
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    EXPECT_EQ(info->result(), -1);
    EXPECT_EQ(main->windowTitle(), title);
    EXPECT_EQ(main->statusPanel(1), panel);
    EXPECT_TRUE(info->CompanyName.isEmpty());
    EXPECT_EQ(count("用户信息"), 0);
}

TEST_F(CompanyInfoTest, AboutAndIntroductionOpenFromTheMenu)
{
    // Rejecting at once lets both menu handlers return, and the script keeps the names in the
    // order of opening.
    ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
    main->N8Click();
    main->N10Click();
    EXPECT_EQ(script.shown(), (QStringList{"bqxxForm", "xtjsForm"}));
    EXPECT_EQ(app::forms().bqxxForm->windowTitle(), "版权信息");
    EXPECT_EQ(app::forms().xtjsForm->windowTitle(), "软件简介");
    EXPECT_TRUE(app::forms().bqxxForm->Memo1->isReadOnly());

    TxtjsForm* intro = app::forms().xtjsForm;
    intro->setResult(-1);
    intro->BitBtn1Click();
    EXPECT_EQ(intro->result(), QDialog::Rejected);
}

TEST_F(CompanyInfoTest, AboutLinksOpenTheWebAndMail)
{
    test::UrlCatcher catcher({"https", "mailto"});
    TbqxxForm* about = app::forms().bqxxForm;
    about->Label9Click();
    about->Label10Click();
    about->Label12Click();
    about->Label5Click();
    about->Label6Click();
    ASSERT_EQ(catcher.opened.size(), 5);
    // The entries follow the order of the clicks, so index 4 is Label6. The label's own text is
    // the target: a web address is opened as it stands, a mail address gets "mailto:" in front.
    EXPECT_EQ(catcher.opened[0], QUrl(about->Label9->text()));
    EXPECT_EQ(catcher.opened[1].toString(), "mailto:" + about->Label10->text());
    EXPECT_EQ(catcher.opened[4].toString(), "mailto:" + about->Label6->text());
    EXPECT_EQ(about->Label9->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(about->Label9->font().underline());
}

} // namespace
