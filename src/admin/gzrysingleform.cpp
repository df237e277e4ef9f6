/*
 * Adds an operator with a password and then brings the permission window up to date. Switches that
 * window still holds are written in the same action as the new operator, because the permission
 * list is closed and reopened afterwards. Only when this has succeeded are the switches forgotten,
 * the operator list reloaded and the dialog closed. An event filter on the three boxes colours the
 * one that has the focus.
 */
#include "admin/gzrysingleform.h"

#include "admin/catalogue.h"
#include "admin/czszform.h"
#include "admin/operators.h"
#include "app/forms.h"
#include "data/datamodule.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QApplication>
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

TgzrysingleForm::TgzrysingleForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("gzrysingleForm"));
    setWindowTitle(QStringLiteral("操作人员"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    Edit1 = admin::textBox(this, QStringLiteral("Edit1"));
    Edit2 = admin::passwordBox(this, QStringLiteral("Edit2"));
    Edit3 = admin::passwordBox(this, QStringLiteral("Edit3"));
    form->addRow(QStringLiteral("操作人员："), Edit1);
    form->addRow(QStringLiteral("操作密码："), Edit2);
    form->addRow(QStringLiteral("重复密码："), Edit3);
    layout->addLayout(form);

    layout->addLayout(admin::okCancelRow(this, admin::Spare::None));
    for (QLineEdit* edit : {Edit1, Edit2, Edit3})
        edit->installEventFilter(this);
    ui::EnterAsTab::install(this);
    setFixedSize(232, 176);
}

bool TgzrysingleForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            highlight(edit);
    }
    // The event is only observed and goes on, so the box still handles its focus normally.
    return QDialog::eventFilter(watched, event);
}

void TgzrysingleForm::highlight(QLineEdit* focused)
{
    // All three boxes are painted each time, so the one that lost the focus need not be
    // remembered.
    for (QLineEdit* edit : {Edit1, Edit2, Edit3}) {
        QPalette p = edit->palette();
        if (edit == focused) {
            p.setColor(QPalette::Base, QColor(0, 255, 255));
            p.setColor(QPalette::Text, QColor(0, 0, 255));
        } else {
            p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
            p.setColor(QPalette::Text, Qt::black);
        }
        edit->setPalette(p);
    }
}

void TgzrysingleForm::BitBtn1Click()
{
    const QString name = Edit1->text().trimmed();
    const QString password = Edit2->text().trimmed();
    if (admin::missing(Edit1, name, QStringLiteral("操作人员不能为空！")) ||
        admin::missing(Edit2, password, QStringLiteral("操作密码不能为空！")))
        return;
    TzorvexDMForm& dm = *zorvexDMForm;
    bool exists = false;
    // A failed lookup ends the attempt, so the initial false is never taken for a free name.
    if (!ui::guarded([&] { exists = admin::finds(dm.ADOQ_findsamery, {{QStringLiteral("czry"), name}}); }))
        return;
    if (exists) {
        ui::error(QStringLiteral("请输入不同的操作人员！"));
        for (QLineEdit* edit : {Edit1, Edit2, Edit3})
            edit->clear();
        Edit1->setFocus();
        return;
    }
    if (admin::passwordsDiffer(Edit2, Edit3))
        return;

    // This may be null when there is no permission window; each use below checks for it.
    TczszForm* permissions = app::forms().czszForm;
    // The new operator and the switches still held for the operator shown land together.
    const bool added = ui::runAction(dm.mainADOC, [&] {
        admin::insertOperator(dm.mainADOC, name, password);
        // Pending switches are written only while the permission query is open.
        if (permissions && dm.ADOQ_czqx.isOpen())
            permissions->writeToggles();
    });
    if (!added)
        return;
    // After a failed action this point is not reached, and the switches remain pending for a later
    // attempt.
    if (permissions)
        permissions->clearToggles();
    dm.ADOQ_czqx.close();
    // Reopening brings the new operator into the list.
    ui::guarded([&] {
        dm.ADODS_gzry.close();
        dm.ADODS_gzry.open();
    });
    // The operator is stored by now, so trouble with reading the permissions below no longer keeps
    // the dialog open.
    accept();
    ui::guarded([&] {
        // The permissions follow the row on which the reopened list stands, which need not be the
        // new operator.
        dm.ADOQ_czqx.bind(QStringLiteral("czry"), dm.ADODS_gzry.text(QStringLiteral("操作人员")));
        dm.ADOQ_czqx.open();
    });
    // Reopening the permission list calls for the column widths and titles to be set again.
    if (permissions)
        permissions->applyLayout();
}

void TgzrysingleForm::BitBtn2Click()
{
    reject();
}
