/*
 * Builds the dialog for the company's five details and stores them in the main database. The save
 * slot trims the texts, refuses an empty name, and writes all five in one action; only after a
 * successful write does it pass the new name to the main window and close. Cancelling changes
 * nothing.
 */
#include "admin/userinfoform.h"

#include "admin/catalogue.h"
#include "admin/settingsrows.h"
#include "app/forms.h"
#include "board/mainform.h"
#include "data/datamodule.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TuserinfoForm::TuserinfoForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("userinfoForm"));
    setWindowTitle(QStringLiteral("公司信息设置"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("公司信息"), this);
    auto* grid = new QGridLayout(group);
    // Addresses of the members, so that the loop can create each box and store it in its own
    // field; captions must keep the same order.
    QLineEdit** boxes[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5};
    const char* captions[] = {"公司名称：", "公司电话：", "电子邮箱：", "公司网址：", "公司地址："};
    for (int i = 0; i < 5; ++i) {
        auto* edit = new QLineEdit(group);
        edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        edit->setFixedWidth(300);
        grid->addWidget(new QLabel(QString::fromUtf8(captions[i]), group), i, 0, Qt::AlignRight);
        grid->addWidget(edit, i, 1);
        *boxes[i] = edit;
    }
    layout->addWidget(group);

    layout->addLayout(admin::okCancelRow(this, admin::Spare::Both, QStringLiteral("保存")));
    ui::EnterAsTab::install(this);
    setFixedSize(446, 284);
}

void TuserinfoForm::BitBtn1Click()
{
    const QString name = Edit1->text().trimmed();
    // The name is the only required field, and one made only of blanks counts as empty after
    // trimming.
    if (name.isEmpty()) {
        ui::message(QStringLiteral("公司名称不能为空！"), ui::kHintCaption, QMessageBox::Warning);
        Edit1->setFocus();
        return;
    }
    const admin::CompanyInfo info{name, Edit2->text().trimmed(), Edit3->text().trimmed(), Edit4->text().trimmed(),
                                  Edit5->text().trimmed()};
    data::Connection& connection = zorvexDMForm->mainADOC;
    // A file without the venue's row saves nothing: the main window keeps its name.
    const bool saved = ui::runAction(connection, [&] { admin::saveCompanyInfo(connection, info); });
    // A failed save leaves the dialog open with the typed texts, and CompanyName keeps its old
    // value.
    if (!saved)
        return;
    CompanyName = name;
    // The title and the status panel are updated only when a main window exists.
    if (TmainForm* main = app::forms().mainForm) {
        main->setWindowTitle(TmainForm::titleFor(CompanyName));
        main->setStatusPanel(1, QStringLiteral(" 本软件使用单位：") + CompanyName);
    }
    accept();
}

void TuserinfoForm::BitBtn2Click()
{
    reject();
}
