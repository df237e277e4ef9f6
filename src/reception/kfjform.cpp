/*
 * Opens a room for a set of hand tags. The caller fills the room's facts and the list of tags;
 * tags then move between ListBox1 and the dataset ADODS_kfspq, while Label13 counts the guests and
 * Edit3 holds the main tag. Confirming turns the boxes into one RoomOpeningRequest, which openRoom
 * carries out as a single action; only after it succeeds are the board updated and the slip shown.
 * The chosen tags live in a table, not just in the grid, so each move writes to the database
 * before the widgets change.
 */
#include "reception/kfjform.h"

#include "admin/catalogue.h"
#include "admin/numbertext.h"
#include "app/forms.h"
#include "app/loginform.h"
#include "board/mainform.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "data/error.h"
#include "data/money.h"
#include "print/paintgridcell.h"
#include "reception/billrows.h"
#include "reception/kdxxreportform.h"
#include "reception/linenames.h"
#include "reception/roomopening.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shifts a number shown in a label. Text that is not a whole number is left alone, so an empty
// label stays empty instead of turning into 1 or -1.
void moveCount(QLabel* label, int delta)
{
    bool ok = false;
    const int value = label->text().trimmed().toInt(&ok);
    if (ok)
        label->setText(QString::number(value + delta));
}

} // namespace

TkfjForm::TkfjForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("kfjForm"));
    setWindowTitle(QStringLiteral("开房间"));
    resize(560, 440);

    auto label = [this](const char* name, const QString& text = {}) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    Label11 = label("Label11");
    Label12 = label("Label12");
    Label13 = label("Label13");
    Label14 = label("Label14");
    Label15 = label("Label15");
    Label16 = label("Label16");
    auto* facts = new QGridLayout;
    const QList<QPair<QString, QLabel*>> rows = {
        {QStringLiteral("房间编号："), Label11}, {QStringLiteral("容纳人数："), Label12},
        {QStringLiteral("当前人数："), Label13}, {QStringLiteral("最低消费："), Label14},
        {QStringLiteral("全天房价："), Label15}, {QStringLiteral("超员费："), Label16}};
    // Three facts to a row, each taking a caption column and a value column: i = 4 goes to row 1,
    // caption in column 2 and value in column 3.
    for (int i = 0; i < rows.size(); ++i) {
        facts->addWidget(new QLabel(rows[i].first, this), i / 3, (i % 3) * 2);
        facts->addWidget(rows[i].second, i / 3, (i % 3) * 2 + 1);
        rows[i].second->setMinimumWidth(60);
    }

    ComboBox1 = admin::listBox(this, QStringLiteral("ComboBox1"));
    Edit1 = admin::numberBox(this, QStringLiteral("Edit1"), QStringLiteral("计时提醒"), false);
    // Key presses meant for Edit1 pass through eventFilter first, which lets Edit1KeyPress refuse
    // characters.
    Edit1->installEventFilter(this);
    auto* billing = new QHBoxLayout;
    billing->addWidget(new QLabel(QStringLiteral("计费方式："), this));
    billing->addWidget(ComboBox1, 1);
    billing->addSpacing(12);
    billing->addWidget(new QLabel(QStringLiteral("计时提醒："), this));
    billing->addWidget(Edit1);
    billing->addWidget(new QLabel(QStringLiteral("分钟"), this));

    Label10 = label("Label10", QStringLiteral("请输入开房手牌："));
    Edit2 = admin::textBox(this, QStringLiteral("Edit2"));
    connect(Edit2, &QLineEdit::returnPressed, this, [this] { Edit2KeyPress(Qt::Key_Return); });
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { SpeedButton1Click(); });
    auto* left = new QVBoxLayout;
    auto* find = new QHBoxLayout;
    find->addWidget(Label10);
    find->addWidget(Edit2, 1);
    left->addLayout(find);
    left->addWidget(ListBox1, 1);

    // Sets SpeedButton1 and SpeedButton2, so it has to come before the two connections.
    QVBoxLayout* middle = admin::moveButtons(this, SpeedButton1, SpeedButton2, QStringLiteral("添加到开单区"),
                                             QStringLiteral("从开单区删除"));
    connect(SpeedButton1, &QToolButton::clicked, this, &TkfjForm::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TkfjForm::SpeedButton2Click);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The form can be built without the data module; the grid is then left unbound.
    if (zorvexDMForm)
        ui::bindGrid(DBGrid1, &zorvexDMForm->ADODS_kfspq);
    applyGridLook(DBGrid1);
    connect(DBGrid1, &QTableView::clicked, this, &TkfjForm::DBGrid1CellClick);
    // The first click of a double click has already run DBGrid1CellClick and made that row
    // current, so this removes the row under the mouse.
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] { SpeedButton2Click(); });

    auto* lists = new QHBoxLayout;
    lists->addLayout(left, 1);
    lists->addLayout(middle);
    lists->addWidget(DBGrid1, 1);

    Label17 = label("Label17", QStringLiteral("主单："));
    Edit3 = admin::textBox(this, QStringLiteral("Edit3"));
    Edit3->setEnabled(false);
    Label18 = label("Label18", QStringLiteral("押金："));
    CurrencyEdit1 = admin::moneyBox(this, QStringLiteral("CurrencyEdit1"));
    CurrencyEdit1->setMinimum(0); // a deposit is received, never paid out
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(Label17);
    boxes->addWidget(Edit3, 1);
    boxes->addWidget(Label18);
    boxes->addWidget(CurrencyEdit1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(facts);
    layout->addLayout(billing);
    layout->addLayout(lists, 1);
    layout->addLayout(boxes);
    layout->addLayout(admin::okCancelRow(this, admin::Spare::Both));
    FormCreate();
}

// Clears what the caller knows about the room. These values have no widget of their own and go
// into the request as they are.
void TkfjForm::FormCreate()
{
    RoomState.clear();
    RoomGuestTags.clear();
    RoomGuestCount = 0;
}

// Accepts 0 to 9 and backspace. The test against 128 is needed because isDigit() is also true for
// digits of other scripts, such as the full-width "３".
bool TkfjForm::Edit1KeyPress(QChar key)
{
    return key.isDigit() && key.unicode() < 128 ? true : key == QLatin1Char('\b');
}

bool TkfjForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Only printable characters are judged, so Tab, Enter, the arrows and shortcuts still
        // reach the box. Returning true swallows the key.
        if (!text.isEmpty() && text.at(0).isPrint() && !Edit1KeyPress(text.at(0)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Moves the selected tag into the table of chosen tags. True only when it was moved; each refusal
// or failure leaves the list, the count and the main tag as they were.
bool TkfjForm::addSelectedTag()
{
    QListWidgetItem* entry = ListBox1->currentItem();
    // A list can keep a current item without having it selected, so both are required.
    if (!entry || !entry->isSelected())
        return false;
    const QString tag = entry->text();
    TzorvexDMForm& dm = *zorvexDMForm;
    // A tag without a board row counts as free and so leads to the question below, as does any
    // state other than occupied.
    QString state = reception::kFree;
    if (!ui::guarded([&] {
            const reception::BoardItemRow row = reception::readBoardItem(dm, tag);
            if (row.found)
                state = row.state;
        }))
        return false;
    if (state != reception::kOccupied && !ui::confirm(QStringLiteral("此手牌未开单，确定开房间时\n同时发手牌吗？")))
        return false;
    if (!ui::guarded([&] {
            data::Dataset& chosen = dm.ADODS_kfspq;
            if (!chosen.isOpen())
                chosen.open();
            // Counted before the append, so the new row does not count itself: with two tags
            // chosen the third gets 3.
            const int before = chosen.recordCount();
            chosen.append();
            chosen.setField(QStringLiteral("序号"), before + 1);
            chosen.setField(QStringLiteral("开房手牌"), tag);
            chosen.post();
        }))
        return false;
    // The first tag chosen becomes the main tag; later ones don't replace it.
    if (Edit3->text().isEmpty())
        Edit3->setText(tag);
    // Deleting the item also takes it out of the list widget. The tag was copied above, and the
    // entry must not be used after this.
    delete entry;
    moveCount(Label13, 1);
    return true;
}

void TkfjForm::SpeedButton1Click()
{
    addSelectedTag();
}

// Typing a tag and pressing Enter works like selecting it in the list. The box is cleared only
// when the tag was moved, so after a refusal the text can be corrected.
void TkfjForm::Edit2KeyPress(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    const QString wanted = Edit2->text().trimmed();
    if (wanted.isEmpty())
        return;
    // Whole text with matching case, so "1" does not pick "10".
    const QList<QListWidgetItem*> found = ListBox1->findItems(wanted, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found.isEmpty()) {
        ui::message(QStringLiteral("手牌“") + wanted + QStringLiteral("”不在此列表中！"), ui::kHintCaption,
                    QMessageBox::Warning);
        Edit2->setFocus();
        return;
    }
    ListBox1->setCurrentItem(found.first());
    if (addSelectedTag())
        Edit2->clear();
}

// Takes the current row out of the chosen tags and gives the tag back to ListBox1. Tag, rowid and
// row are read first because the dataset is reopened below.
void TkfjForm::SpeedButton2Click()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    data::Dataset& chosen = dm.ADODS_kfspq;
    if (!chosen.isOpen() || chosen.isEmpty() || !chosen.hasRow())
        return;
    const QString tag = chosen.text(QStringLiteral("开房手牌"));
    const qint64 rowid = chosen.rowid();
    const int row = chosen.row();
    // Deletion and renumbering belong together in one action. With rowids 4, 7 and 9 and 7
    // deleted, the row with rowid 9 has two rows up to its own and becomes number 2.
    const bool removed = ui::runAction(dm.mainADOC, [&] {
        data::Query drop(dm.mainADOC, QStringLiteral("delete from [开房手牌区] where rowid=:id"));
        drop.bind(QStringLiteral("id"), rowid);
        drop.execSQL();
        // 1, 2, 3 ... again in table order.
        dm.mainADOC.exec(QStringLiteral("update [开房手牌区] set [序号]=(select count(*) from [开房手牌区] b "
                                        "where b.rowid<=[开房手牌区].rowid)"));
    });
    // Reopened whether or not the removal worked, so the grid shows what the table holds. The
    // cursor stays near its place: after removing row 2 of three, qMin(2, 1) picks the new last
    // row.
    ui::guarded([&] {
        chosen.close();
        chosen.open();
        if (!chosen.isEmpty())
            chosen.setRow(qMin(row, chosen.recordCount() - 1));
    });
    if (!removed)
        return;
    ListBox1->addItem(tag);
    moveCount(Label13, -1);
    // If the main tag itself was removed, the first remaining tag takes over, or none when the
    // table is empty. Otherwise the main tag stays.
    if (Edit3->text() == tag)
        Edit3->setText(chosen.isEmpty() ? QString()
                                        : chosen.value(0, chosen.columnIndex(QStringLiteral("开房手牌"))).toString());
}

// A click on a chosen tag makes it the main tag. The dataset is moved to the clicked row first,
// because the text is read from its current row.
void TkfjForm::DBGrid1CellClick(const QModelIndex& index)
{
    data::Dataset& chosen = zorvexDMForm->ADODS_kfspq;
    if (!chosen.isOpen() || chosen.isEmpty())
        return;
    if (index.isValid())
        chosen.setRow(index.row());
    Edit3->setText(chosen.text(QStringLiteral("开房手牌")));
}

// Checks, asks, opens the room, then updates the display, in that order. Until runAction has
// succeeded any return leaves the dialog open with its input intact.
void TkfjForm::BitBtn1Click()
{
    const QString mainTag = Edit3->text().trimmed();
    if (mainTag.isEmpty()) {
        ui::message(QStringLiteral("没有发现预备开单的手牌！"), ui::kHintCaption, QMessageBox::Warning);
        return;
    }
    TzorvexDMForm& dm = *zorvexDMForm;
    reception::RoomOpeningRequest request;
    int guests = 0;
    // A room whose type was not found shows no capacity: the confirmation stops here.
    if (!ui::guarded([&] {
            // The labels are the source of these numbers: Label13 has been kept up to date by
            // moveCount, the other two were filled with the room.
            guests = admin::integerFromText(Label13->text(), QStringLiteral("当前人数"));
            request.capacity = admin::integerFromText(Label12->text(), QStringLiteral("容纳人数"));
            request.extraGuestFee = admin::decimalFromText(Label16->text(), QStringLiteral("超员费"));
        }))
        return;
    if (reception::chargesExtraGuests(guests, request.capacity, request.extraGuestFee) &&
        !ui::confirm(QStringLiteral("追加手牌的数量超出了可容纳的人数，超出的\n人数将增加超员费！确定追加吗？")))
        return;
    // An empty reminder is written back as 0, so the number parsed below and the text kept in
    // reminderTyped agree.
    if (Edit1->text().trimmed().isEmpty())
        Edit1->setText(QStringLiteral("0"));
    if (!ui::guarded([&] {
            request.reminderMinutes = admin::integerFromText(Edit1->text(), QStringLiteral("计时提醒"));
            data::Dataset& chosen = dm.ADODS_kfspq;
            if (!chosen.isOpen())
                chosen.open();
            const int column = chosen.columnIndex(QStringLiteral("开房手牌"));
            // Read by row index, so the tags go in table order and the grid's current row does not
            // move.
            for (int r = 0; r < chosen.recordCount(); ++r)
                request.tags.append(chosen.value(r, column).toString());
        }))
        return;
    request.reminderTyped = Edit1->text();
    request.room = Label11->text();
    request.roomState = RoomState;
    request.roomGuestTags = RoomGuestTags;
    request.roomGuestCount = RoomGuestCount;
    request.billing = ComboBox1->currentText();
    request.mainTag = mainTag;
    request.deposit = CurrencyEdit1->value();
    request.operatorName = app::forms().LoginForm ? app::forms().LoginForm->CurrentOperator : QString();
    request.at = core::now();

    reception::RoomOpeningOutcome outcome;
    // The outcome is assigned inside the action and used only after success; everything below
    // relies on it.
    if (!ui::runAction(dm.mainADOC, [&] { outcome = reception::openRoom(dm, request); }))
        return;

    if (TmainForm* main = app::forms().mainForm) {
        // The board shows either tags (mode 1) or rooms (mode 2), so only the items on display are
        // touched; in any other mode nothing is.
        if (main->BoardMode == 1) {
            for (const QString& tag : outcome.tags)
                main->SetBoardItemState(tag, 1);
        } else if (main->BoardMode == 2) {
            main->SetBoardItemState(request.room, 1);
            // The counters count rooms only while the board shows them.
            if (!outcome.roomWasOccupied) {
                // One room moves from its old state to occupied, so one counter rises and the
                // other falls. A room that was already occupied must not be counted twice.
                main->MoveBoardCounter(reception::kOccupied, 1);
                main->MoveBoardCounter(RoomState, -1);
            }
        }
    }

    // Guests, deposit and time come from the outcome and not from the boxes. The four lines must
    // be set before the preview, which builds the slip from them at once.
    if (TkdxxreportForm* slip = app::forms().kdxxreportForm) {
        slip->QRLabel2 = QStringLiteral("房间编号：") + request.room;
        slip->QRLabel3 = QStringLiteral("开单手牌：") + outcome.guests;
        slip->QRLabel4 = QStringLiteral("押金金额：") + core::formatMoney(outcome.deposit);
        slip->QRLabel5 = QStringLiteral("进店时间：") + outcome.at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        slip->QuickRep1Preview();
    }
    // accept() does not pass through reject(), so the dataset is closed here explicitly.
    FormClose();
    accept();
}

void TkfjForm::BitBtn2Click()
{
    reject();
}

// Cancel, Esc and closing the window all arrive here. Only the dataset is closed; rows already
// moved to the chosen tags are not deleted by this form.
void TkfjForm::reject()
{
    FormClose();
    QDialog::reject();
}

// The check lets the form close without a data module, as the constructor allows.
void TkfjForm::FormClose()
{
    if (zorvexDMForm)
        zorvexDMForm->ADODS_kfspq.close();
}
