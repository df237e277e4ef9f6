/*
 * Checks an operator's old password and stores a new one typed twice. The caller constructs the
 * dialog, sets OperatorName and then shows it. BitBtn1Click checks the old password first, then
 * the new one, and closes the dialog only once the write has succeeded.
 */
#include "admin/changemmform.h"

#include "admin/catalogue.h"
#include "admin/operators.h"
#include "data/datamodule.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

TchangemmForm::TchangemmForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("changemmForm"));
    setWindowTitle(QStringLiteral("更改密码"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // The boxes are paired with the captions by position, so both arrays must keep the same order.
    QLineEdit** boxes[] = {&Edit1, &Edit2, &Edit3};
    const char* captions[] = {"原密码：", "新密码：", "确认密码："};
    for (int i = 0; i < 3; ++i) {
        QLineEdit* edit = admin::passwordBox(this, QStringLiteral("Edit%1").arg(i + 1));
        form->addRow(QString::fromUtf8(captions[i]), edit);
        *boxes[i] = edit;
    }
    layout->addLayout(form);

    layout->addLayout(admin::okCancelRow(this, admin::Spare::None));
    ui::EnterAsTab::install(this);
    setFixedSize(222, 172);
    FormCreate();
}

void TchangemmForm::FormCreate()
{
    // Runs at the end of the constructor, so a name is kept only if it is set after construction.
    OperatorName.clear();
}

void TchangemmForm::BitBtn1Click()
{
    data::Connection& connection = zorvexDMForm->mainADOC;
    bool matches = false;
    // The old password is compared exactly as typed, blanks included.
    if (!ui::guarded([&] { matches = admin::checkOperatorPassword(connection, OperatorName, Edit1->text()); }))
        return;
    if (!matches) {
        ui::error(QStringLiteral("原密码不正确，不能更改密码！"));
        Edit1->clear();
        Edit1->setFocus();
        return;
    }
    // Trimming makes a password of blanks count as empty. That test comes first, since
    // passwordsDiffer accepts two empty boxes.
    const QString password = Edit2->text().trimmed();
    if (admin::missing(Edit2, password, QStringLiteral("操作密码不能为空！")) || admin::passwordsDiffer(Edit2, Edit3))
        return;
    if (ui::runAction(connection, [&] { admin::setOperatorPassword(connection, OperatorName, password); }))
        accept();
}

void TchangemmForm::BitBtn2Click()
{
    reject();
}
