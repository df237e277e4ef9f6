/*
 * Checks and saves one supplier, new or existing as IsNew says. The caller fills the boxes and
 * sets IsNew before showing the dialog. Saving runs in a fixed order: required boxes, lookups in
 * the database, refusals, then the write with the supplier list closed around it. The list is
 * reopened afterwards whether or not the write worked, but the dialog closes only on success, so a
 * failed save keeps what was typed.
 */
#include "stock/ghsxxsform.h"

#include "app/forms.h"
#include "data/datamodule.h"
#include "stock/documents.h"
#include "stock/ghsxxform.h"
#include "stock/partners.h"
#include "stock/stockwidgets.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

TghsxxsForm::TghsxxsForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ghsxxsForm"));
    setWindowTitle(QStringLiteral("供货商信息"));
    auto* grid = new QGridLayout(this);
    Edit1 = stockui::textBox(this, QStringLiteral("Edit1"));
    Edit2 = stockui::textBox(this, QStringLiteral("Edit2"));
    Edit3 = stockui::textBox(this, QStringLiteral("Edit3"));
    Edit4 = stockui::textBox(this, QStringLiteral("Edit4"));
    Edit5 = stockui::textBox(this, QStringLiteral("Edit5"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Each entry makes one grid row in the order given. Six entries leave r at 6, which is where
    // the button row goes.
    const struct
    {
        const char* caption;
        QWidget* box;
    } fields[] = {{"单位编号：", Edit1}, {"单位名称：", Edit2}, {"联 系 人：", Edit3},
                  {"联系电话：", Edit4}, {"联系地址：", Edit5}, {"备注信息：", Memo1}};
    int r = 0;
    for (const auto& f : fields) {
        grid->addWidget(stockui::label(this, QString::fromUtf8(f.caption)), r, 0, Qt::AlignTop);
        grid->addWidget(f.box, r++, 1);
    }
    auto* row = new QHBoxLayout;
    BitBtn1 = stockui::button(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = stockui::button(this, QStringLiteral("BitBtn2"), QStringLiteral("取消"));
    row->addStretch();
    row->addWidget(BitBtn1);
    row->addWidget(BitBtn2);
    grid->addLayout(row, r, 0, 1, 2);
    connect(BitBtn1, &QPushButton::clicked, this, &TghsxxsForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TghsxxsForm::BitBtn2Click);
    ui::EnterAsTab::install(this, true);
}

// Code and name are trimmed once and these copies serve the checks and the write alike, so
// surrounding blanks can't slip a blank or duplicate value through.
void TghsxxsForm::BitBtn1Click()
{
    const QString code = Edit1->text().trimmed();
    const QString name = Edit2->text().trimmed();
    if (code.isEmpty()) {
        stockui::refuse(Edit1, QStringLiteral("单位编号不能为空！"));
        return;
    }
    if (name.isEmpty()) {
        stockui::refuse(Edit2, QStringLiteral("单位名称不能为空！"));
        return;
    }
    TzorvexDMForm& dm = *zorvexDMForm;
    bool codeTaken = false;
    bool nameTaken = false;
    // If a lookup fails, both flags say nothing reliable, so the save stops here and the dialog
    // stays open.
    if (!ui::guarded([&] {
            data::Query q(dm.mainADOC, QStringLiteral("select count(*) from [供货商] where [单位编号]=:dwbh"));
            q.bind(QStringLiteral("dwbh"), code);
            q.open();
            // count(*) gives one row even when nothing matches, so field 0 can be read without a
            // row test.
            codeTaken = q.field(0).toLongLong() > 0;
            nameTaken = stock::SupplierNameTaken(dm, name, code);
        }))
        return;
    // When changing a supplier the code is found in the table because it is the supplier's own, so
    // only a new one is refused for it.
    if (IsNew && codeTaken) {
        stockui::refuse(Edit1, QStringLiteral("重复的单位编号！"));
        return;
    }
    // Documents know their partner by name alone: the centre's own name and another supplier's
    // would mix their documents.
    if (name == stock::kOwnUnit) {
        stockui::refuse(Edit2, QStringLiteral("本单位是系统保留名称，不能使用！"));
        return;
    }
    if (nameTaken) {
        stockui::refuse(Edit2, QStringLiteral("重复的单位名称！"));
        return;
    }
    dm.ADODS_ghs.close();
    const bool saved = ui::runAction(dm.mainADOC, [&] {
        // Both statements use the same six parameter names, so one set of binds serves either. The
        // update uses the code only to find its row and never changes it.
        data::Query q(dm.mainADOC,
                      IsNew
                          ? QStringLiteral("insert into [供货商] ([单位编号],[单位名称],[联系人],[联系电话],[联系地址],"
                                           "[备注]) values (:dwbh,:dwmc,:lxr,:lxdh,:lxdz,:bz)")
                          : QStringLiteral("update [供货商] set [单位名称]=:dwmc,[联系人]=:lxr,[联系电话]=:lxdh,"
                                           "[联系地址]=:lxdz,[备注]=:bz where [单位编号]=:dwbh"));
        q.bind(QStringLiteral("dwbh"), code);
        q.bind(QStringLiteral("dwmc"), name);
        q.bind(QStringLiteral("lxr"), Edit3->text().trimmed());
        q.bind(QStringLiteral("lxdh"), Edit4->text().trimmed());
        q.bind(QStringLiteral("lxdz"), Edit5->text().trimmed());
        q.bind(QStringLiteral("bz"), Memo1->toPlainText().trimmed());
        q.execSQL();
    });
    // Runs after a failed write too; otherwise the window behind would be left with a closed
    // supplier list. The documents are loaded by the saved name, because the reopened list need
    // not stand on that supplier.
    ui::guarded([&] {
        dm.ADODS_ghs.open();
        if (TghsxxForm* list = app::forms().ghsxxForm) {
            list->LayoutSuppliers();
            if (saved)
                list->LoadDocuments(name);
        }
    });
    if (saved)
        accept();
}

void TghsxxsForm::BitBtn2Click()
{
    reject();
}
