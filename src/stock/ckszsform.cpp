/*
 * Asks for a store's code and name and writes them to 仓库信息, as a new row or a changed name. The
 * opener fills the boxes and sets IsNew. Confirming checks for empty boxes, then looks up
 * duplicates, and only then closes the shared store list, writes and reopens it. A refused or
 * failed save leaves the dialog open.
 */
#include "stock/ckszsform.h"

#include "app/forms.h"
#include "data/datamodule.h"
#include "stock/ckszform.h"
#include "stock/partners.h"
#include "stock/stockwidgets.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TckszsForm::TckszsForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ckszsForm"));
    setWindowTitle(QStringLiteral("仓库设置"));
    auto* grid = new QGridLayout(this);
    Edit1 = stockui::textBox(this, QStringLiteral("Edit1"));
    Edit2 = stockui::textBox(this, QStringLiteral("Edit2"));
    grid->addWidget(stockui::label(this, QStringLiteral("仓库编号：")), 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(stockui::label(this, QStringLiteral("仓库名称：")), 1, 0);
    grid->addWidget(Edit2, 1, 1);
    auto* row = new QHBoxLayout;
    BitBtn1 = stockui::button(this, QStringLiteral("BitBtn1"), QStringLiteral("确定"));
    BitBtn2 = stockui::button(this, QStringLiteral("BitBtn2"), QStringLiteral("取消"));
    row->addStretch();
    row->addWidget(BitBtn1);
    row->addWidget(BitBtn2);
    grid->addLayout(row, 2, 0, 1, 2);
    connect(BitBtn1, &QPushButton::clicked, this, &TckszsForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TckszsForm::BitBtn2Click);
    ui::EnterAsTab::install(this);
}

void TckszsForm::BitBtn1Click()
{
    // Trimming comes before the checks, so a box of blanks counts as empty and " 01 " is stored as
    // "01".
    const QString code = Edit1->text().trimmed();
    const QString name = Edit2->text().trimmed();
    if (code.isEmpty()) {
        stockui::refuse(Edit1, QStringLiteral("仓库编号不能为空！"));
        return;
    }
    if (name.isEmpty()) {
        stockui::refuse(Edit2, QStringLiteral("仓库名称不能为空！"));
        return;
    }
    TzorvexDMForm& dm = *zorvexDMForm;
    bool codeTaken = false;
    bool nameTaken = false;
    // Both lookups must succeed before their flags are judged: after a database error the flags
    // could still be false, and a taken code or name would look free.
    if (!ui::guarded([&] {
            data::Query q(dm.mainADOC, QStringLiteral("select count(*) from [仓库信息] where [仓库编号]=:ckbh"));
            q.bind(QStringLiteral("ckbh"), code);
            q.open();
            codeTaken = q.field(0).toLongLong() > 0;
            nameTaken = stock::StoreNameTaken(dm, name, code);
        }))
        return;
    // A taken code matters only for a new store; when changing one, its own row makes the count 1.
    if (IsNew && codeTaken) {
        stockui::refuse(Edit1, QStringLiteral("重复的仓库编号！"));
        return;
    }
    // Stock is kept by store name: a second store of one name would share the first one's stock.
    if (nameTaken) {
        stockui::refuse(Edit2, QStringLiteral("重复的仓库名称！"));
        return;
    }
    // The list is closed for the write and reopened below whether or not the write succeeds.
    dm.ADODS_ckxx.close();
    const bool saved = ui::runAction(dm.mainADOC, [&] {
        // Both statements use the same two parameter names, so one pair of binds serves either.
        // The update sets the name only, with the code choosing the row.
        data::Query q(dm.mainADOC,
                      IsNew ? QStringLiteral("insert into [仓库信息] ([仓库编号],[仓库名称]) "
                                             "values (:ckbh,:ckmc)")
                            : QStringLiteral("update [仓库信息] set [仓库名称]=:ckmc where [仓库编号]=:ckbh"));
        q.bind(QStringLiteral("ckbh"), code);
        q.bind(QStringLiteral("ckmc"), name);
        q.execSQL();
    });
    ui::guarded([&] {
        dm.ADODS_ckxx.open();
        // Column widths are set again after the reopening, provided the list window exists.
        if (TckszForm* list = app::forms().ckszForm)
            list->LayoutStores();
    });
    // After a failed write the dialog stays open with the typed values.
    if (saved)
        accept();
}

void TckszsForm::BitBtn2Click()
{
    reject();
}
