/*
 * Moves one line to another tag's bill and, if wanted, previews a slip of the move. The caller
 * sets BillNo, LineId and the labels and calls FillTargets after construction, since the
 * constructor ends by clearing the first two. BitBtn1Click validates the target, asks about the
 * slip, reads the line's texts, transfers the line and refreshes the add-consumption window, in
 * that order. A refusal or failure before the transfer leaves the line where it is and the window
 * open.
 */
#include "reception/xfzdform.h"

#include "admin/catalogue.h"
#include "app/forms.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "data/money.h"
#include "reception/billrows.h"
#include "reception/linechanges.h"
#include "reception/linenames.h"
#include "reception/xfzdreportform.h"
#include "reception/zjxfform.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace reception;

TxfzdForm::TxfzdForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("xfzdForm"));
    setWindowTitle(QStringLiteral("消费转单"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    auto text = [this](const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        return label;
    };
    Label5 = text("Label5");
    Label6 = text("Label6");
    Label7 = text("Label7");
    ComboBox1 = admin::listBox(this, QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(120);
    // Pairs each caption with the widget beside it; r advances when the second column is placed.
    const struct
    {
        const char* name;
        const char* caption;
        QWidget* box;
    } rows[] = {{"Label1", "当前手牌：", Label5},
                {"Label2", "转单项目：", Label6},
                {"Label3", "转单金额：", Label7},
                {"Label4", "目标手牌：", ComboBox1}};
    int r = 0;
    for (const auto& row : rows) {
        auto* caption = new QLabel(QString::fromUtf8(row.caption), this);
        caption->setObjectName(QLatin1String(row.name));
        grid->addWidget(caption, r, 0);
        grid->addWidget(row.box, r++, 1);
    }
    layout->addLayout(grid);
    auto* note = new QLabel(QStringLiteral("注：点击确定后此消费项目将从当前\n手牌转到目标手牌的帐单。"), this);
    note->setObjectName(QStringLiteral("Label8"));
    layout->addWidget(note);
    layout->addLayout(admin::okCancelRow(this, admin::Spare::Left));
    ui::EnterAsTab::install(this);
    FormCreate();
}

void TxfzdForm::FormCreate()
{
    BillNo.clear();
    LineId = 0;
}

void TxfzdForm::FillTargets()
{
    ComboBox1->clear();
    ui::guarded([&] {
        data::Query tags(zorvexDMForm->mainADOC, QStringLiteral("select [编号] from [手牌房间] where [状态]=:zt and "
                                                                "[性质]<>:xz order by [编号]"));
        tags.bind(QStringLiteral("zt"), kOccupied);
        tags.bind(QStringLiteral("xz"), kRoomNature);
        tags.open();
        for (; !tags.eof(); tags.next())
            ComboBox1->addItem(tags.text(QStringLiteral("编号")));
    });
    // QComboBox selects the first entry added to an empty list. Undoing that forces a deliberate
    // choice, and an untouched box gives the empty text that BitBtn1Click refuses.
    ComboBox1->setCurrentIndex(-1);
}

void TxfzdForm::BitBtn1Click()
{
    const QString target = ComboBox1->currentText().trimmed();
    if (target.isEmpty()) {
        admin::refuse(ComboBox1, kTargetMissing, QMessageBox::Critical);
        return;
    }
    const QString source = Label5->text();
    if (target == source) {
        admin::refuse(ComboBox1, kTargetIsSource, QMessageBox::Warning);
        return;
    }
    TzorvexDMForm& dm = *zorvexDMForm;
    QString targetBill;
    // A failed lookup ends here, while a lookup that finds no bill gets its own refusal below. The
    // number serves just this check: TransferLine is given the tag.
    if (!ui::guarded([&] { targetBill = openBillOf(dm, target); }))
        return;
    if (targetBill.isEmpty()) {
        admin::refuse(ComboBox1, kTargetWithoutBill, QMessageBox::Warning);
        return;
    }

    // The slip shows the line as it is before it moves; it is previewed once the move is committed.
    const bool print = ui::confirm(kPrintTransferQuestion);
    // Answering no skips the slip and not the transfer. After a yes, a failed read stops
    // everything before the line has moved.
    QString item, quantity, amount;
    if (print && !ui::guarded([&] {
            data::Query line(dm.mainADOC, QStringLiteral("select [消费项目],[消费数量],[消费金额] from [顾客消费] "
                                                         "where [编号]=:bh"));
            line.bind(QStringLiteral("bh"), LineId);
            line.open();
            item = line.text(QStringLiteral("消费项目"));
            quantity = QString::number(line.real(QStringLiteral("消费数量")), 'g', 12);
            amount = core::formatMoney(line.real(QStringLiteral("消费金额")));
        }))
        return;
    if (!ui::runAction(dm.mainADOC, [&] { TransferLine(dm, LineId, BillNo, source, target); }))
        return;
    // An existing add-consumption window may still list the moved line, so its rows are read
    // again.
    if (TzjxfForm* lines = app::forms().zjxfForm)
        lines->ReopenLines();
    // Accepting first hides this window before the slip's preview opens.
    accept();

    TxfzdreportForm* slip = app::forms().xfzdreportForm;
    if (print && slip) {
        slip->SourceTag = source;
        slip->TargetTag = target;
        slip->ItemText = item;
        slip->QuantityText = quantity;
        slip->AmountText = amount;
        slip->TimeText = QStringLiteral("打印时间：") + core::now().toString(QStringLiteral("yy-MM-dd HH:mm"));
        slip->QuickRep1Preview();
    }
}

void TxfzdForm::BitBtn2Click()
{
    reject();
}
