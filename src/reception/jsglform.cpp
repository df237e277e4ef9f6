/*
 * Shows the technicians as a grid and as a wall of icons, and lets the user change one
 * technician's state or shift. The grid is bound to the shared dataset ADODS_jsgl, whose current
 * row is the technician that the state and shift buttons act on; the icons are filled separately
 * from ADODS_listjs. A state change runs as an action on the database, then refreshes the grid and
 * repaints the matching icon. A shift change is only prepared here: jspbForm writes it for the
 * same current row, so ADODS_jsgl must stay open while that dialog is shown. Closing drops the
 * filter and closes the dataset.
 */
#include "reception/jsglform.h"

#include "admin/catalogue.h"
#include "app/forms.h"
#include "data/datamodule.h"
#include "print/paintgridcell.h"
#include "reception/fwsxxreportform.h"
#include "reception/jspbform.h"
#include "reception/linenames.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace reception;

namespace {

// Side of the square icon in pixels. The coordinates drawn in technicianIcon are fixed for 36, so
// another size needs the figure redrawn.
constexpr int kIconSize = 36;

// A technician's icon: a figure in green (free), red (busy) or grey (off work).
QIcon technicianIcon(int index)
{
    // Built once, on the first call: a pixmap needs a running application, so the list must not
    // become a global initialised before main.
    static const QList<QIcon> icons = [] {
        // The order is the contract with stateIcon: 0 green, 1 red, 2 grey.
        const QColor colours[3] = {QColor(60, 170, 80), QColor(220, 60, 50), QColor(140, 140, 140)};
        QList<QIcon> list;
        for (const QColor& colour : colours) {
            QPixmap pixmap(kIconSize, kIconSize);
            pixmap.fill(Qt::transparent);
            QPainter p(&pixmap);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(colour.darker(140), 1.5));
            p.setBrush(colour);
            // Head and body share the middle of the pixmap: 12 to 24 and 7 to 29 across both
            // centre on 18, half of 36.
            p.drawEllipse(QRectF(12, 3, 12, 12));
            p.drawRoundedRect(QRectF(7, 17, 22, 16), 7, 7);
            list.append(QIcon(pixmap));
        }
        return list;
    }();
    // An index outside 0 to 2 gives an empty icon instead of failing, because value() falls back
    // to a default QIcon.
    return icons.value(index);
}

} // namespace

// Compares the whole text, so an empty or unknown state ends at 0 and is drawn like a free
// technician. The result is both the index into technicianIcon and the number kept with each list
// item.
int TjsglForm::stateIcon(const QString& state)
{
    if (state == kTechBusy)
        return 1;
    if (state == kTechOff)
        return 2;
    return 0;
}

TjsglForm::TjsglForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("jsglForm"));
    setWindowTitle(QStringLiteral("技师管理"));
    TzorvexDMForm& dm = *zorvexDMForm;
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1);

    // Makes a flat tool button, adds it to the row and connects it to a member slot. The object
    // name is set from the member's name, so the two must be changed together.
    auto speed = [this](QWidget* parent, QBoxLayout* row, const char* name, const QString& text,
                        void (TjsglForm::*handler)()) {
        auto* b = new QToolButton(parent);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setAutoRaise(true);
        row->addWidget(b);
        connect(b, &QToolButton::clicked, this, handler);
        return b;
    };

    auto* manage = new QWidget(PageControl1);
    manage->setObjectName(QStringLiteral("TabSheet1"));
    auto* manageLayout = new QVBoxLayout(manage);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("服务班次："), manage));
    ComboBox1 = admin::listBox(manage, QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(100);
    bar->addWidget(ComboBox1);
    bar->addWidget(new QLabel(QStringLiteral("技师姓名："), manage));
    Edit1 = admin::textBox(manage, QStringLiteral("Edit1"));
    bar->addWidget(Edit1);
    SpeedButton1 = speed(manage, bar, "SpeedButton1", QStringLiteral("查询"), &TjsglForm::SpeedButton1Click);
    SpeedButton2 = speed(manage, bar, "SpeedButton2", QStringLiteral("刷新"), &TjsglForm::SpeedButton2Click);
    SpeedButton3 = speed(manage, bar, "SpeedButton3", QStringLiteral("打印"), &TjsglForm::SpeedButton3Click);
    bar->addStretch();
    manageLayout->addLayout(bar);
    GroupBox1 = new QGroupBox(QStringLiteral("服务生信息"), manage);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    DBGrid1 = new QTableView(GroupBox1);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    ui::bindGrid(DBGrid1, &dm.ADODS_jsgl);
    PaintGridCell* look = applyGridLook(DBGrid1);
    look->setSelectedText(QColor(50, 50, 255));
    // Runs while the grid paints, so it looks at the dataset afresh and a refresh recolours the
    // rows by itself. Without the column the state is empty and the row stays black.
    look->setRowTextColour([](const QModelIndex& index) {
        const data::Dataset& list = zorvexDMForm->ADODS_jsgl;
        const int column = list.columnIndex(QStringLiteral("当前状态"));
        const QString state = column < 0 ? QString() : list.value(index.row(), column).toString();
        if (state == kTechOff)
            return QColor(128, 128, 128);
        if (state == kTechBusy)
            return QColor(Qt::red);
        return QColor(Qt::black);
    });
    (new QVBoxLayout(GroupBox1))->addWidget(DBGrid1);
    manageLayout->addWidget(GroupBox1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // Captures locals of the constructor by reference, which holds because it is called only here;
    // the connection itself keeps just this and the slot.
    auto button = [&](const char* name, const QString& text, void (TjsglForm::*handler)()) {
        QPushButton* b = admin::button(manage, QLatin1String(name), text);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    BitBtn4 = button("BitBtn4", QStringLiteral("排班"), &TjsglForm::BitBtn4Click);
    BitBtn5 = button("BitBtn5", QStringLiteral("停工"), &TjsglForm::BitBtn5Click);
    BitBtn6 = button("BitBtn6", QStringLiteral("开工"), &TjsglForm::BitBtn6Click);
    BitBtn7 = button("BitBtn7", QStringLiteral("空闲"), &TjsglForm::BitBtn7Click);
    BitBtn8 = button("BitBtn8", QStringLiteral("繁忙"), &TjsglForm::BitBtn8Click);
    manageLayout->addLayout(buttons);
    PageControl1->addTab(manage, QStringLiteral("技师管理"));

    auto* states = new QWidget(PageControl1);
    states->setObjectName(QStringLiteral("TabSheet2"));
    auto* statesLayout = new QVBoxLayout(states);
    auto* stateBar = new QHBoxLayout;
    SpeedButton4 = speed(states, stateBar, "SpeedButton4", QStringLiteral("过滤状态"), &TjsglForm::SpeedButton4Click);
    SpeedButton5 = speed(states, stateBar, "SpeedButton5", QStringLiteral("刷新"), &TjsglForm::SpeedButton5Click);
    SpeedButton6 = speed(states, stateBar, "SpeedButton6", QStringLiteral("闲状态"), &TjsglForm::SpeedButton6Click);
    SpeedButton7 = speed(states, stateBar, "SpeedButton7", QStringLiteral("忙状态"), &TjsglForm::SpeedButton7Click);
    SpeedButton8 = speed(states, stateBar, "SpeedButton8", QStringLiteral("停工状态"), &TjsglForm::SpeedButton8Click);
    stateBar->addStretch();
    statesLayout->addLayout(stateBar);
    ListView1 = new QListWidget(states);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setViewMode(QListView::IconMode);
    ListView1->setIconSize(QSize(kIconSize, kIconSize));
    ListView1->setGridSize(QSize(96, 64));
    // Static keeps the icons where the layout puts them, so the user can't drag them about; Adjust
    // lays them out again when the window is resized.
    ListView1->setMovement(QListView::Static);
    ListView1->setResizeMode(QListView::Adjust);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    statesLayout->addWidget(ListView1, 1);
    PageControl1->addTab(states, QStringLiteral("技师状态"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [this](const char* name, const QString& caption, void (TjsglForm::*handler)()) {
        QAction* a = PopupMenu1->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    N1 = item("N1", QStringLiteral("所有服务生"), &TjsglForm::N1Click);
    N2 = item("N2", QStringLiteral("空闲服务生"), &TjsglForm::N2Click);
    N3 = item("N3", QStringLiteral("繁忙服务生"), &TjsglForm::N3Click);
    N4 = item("N4", QStringLiteral("停工服务生"), &TjsglForm::N4Click);
    resize(960, 560);
}

// Reads the whole list in one pass and closes it again, so the icons are a snapshot: they follow
// later changes only through setState or another call.
void TjsglForm::FillIcons(const QString& state)
{
    data::Dataset& list = zorvexDMForm->ADODS_listjs;
    ui::guarded([&] {
        ListView1->clear();
        // Closed before the filter is changed, so that open() below reads with the new condition
        // and starts a new pass.
        list.close();
        if (state.isEmpty())
            list.clearFilter();
        else
            list.setFilter({{QStringLiteral("[当前状态]"), data::Query::Condition::Equals, state}});
        list.open();
        for (; !list.eof(); list.next()) {
            // Under a filter each row has the state asked for, so the column is read only when all
            // technicians are listed.
            const int icon = stateIcon(state.isEmpty() ? list.text(QStringLiteral("当前状态")) : state);
            // The text is number, "(", name, ")", for example "08(小李)". setState finds the item
            // again by the part before the first "(", so this form must not change on its own.
            auto* item =
                new QListWidgetItem(technicianIcon(icon), list.text(QStringLiteral("编号")) + QLatin1Char('(') +
                                                              list.text(QStringLiteral("姓名")) + QLatin1Char(')'));
            // The icon number is stored beside the picture, since a QIcon can't be asked which
            // state it shows.
            item->setData(Qt::UserRole, icon);
            ListView1->addItem(item);
        }
        // The dataset is shared through the data module, so the condition is taken off again once
        // the icons are built.
        list.clearFilter();
        list.close();
    });
}

// Precondition of the actions on one technician: an open list that is not empty. Both setState and
// BitBtn4Click return silently without it.
bool TjsglForm::hasTechnician() const
{
    const data::Dataset& list = zorvexDMForm->ADODS_jsgl;
    return list.isOpen() && list.hasRow();
}

// Rebuilds the conditions from both boxes at each call, so an earlier search is replaced and not
// narrowed further.
void TjsglForm::SpeedButton1Click()
{
    data::Dataset& list = zorvexDMForm->ADODS_jsgl;
    QList<data::Query::Condition> conditions;
    // Entry 0 and no selection (-1) both mean any shift; only later entries become a condition.
    if (ComboBox1->currentIndex() > 0)
        conditions.append({QStringLiteral("[服务班次]"), data::Query::Condition::Equals, ComboBox1->currentText()});
    const QString name = Edit1->text().trimmed();
    if (!name.isEmpty())
        conditions.append({QStringLiteral("[姓名]"), data::Query::Condition::Contains, name});
    // With nothing chosen the list of conditions is empty. The filter is set even on a closed
    // list, but only an open one is read again.
    list.setFilter(conditions);
    if (list.isOpen())
        ui::guarded([&] { list.refresh(); });
}

// Resets the boxes together with the filter, so that what they show matches the rows listed.
void TjsglForm::SpeedButton2Click()
{
    ComboBox1->setCurrentIndex(0);
    Edit1->clear();
    data::Dataset& list = zorvexDMForm->ADODS_jsgl;
    list.clearFilter();
    if (list.isOpen())
        ui::guarded([&] { list.refresh(); });
}

void TjsglForm::SpeedButton3Click()
{
    app::forms().fwsxxreportForm->QuickRep1Preview();
}

void TjsglForm::SpeedButton4Click()
{
    // popup() returns at once; the choice arrives later through N1Click to N4Click, which fill the
    // icons.
    PopupMenu1->popup(QCursor::pos());
}

void TjsglForm::SpeedButton5Click()
{
    FillIcons();
}

void TjsglForm::SpeedButton6Click()
{
    FillIcons(kTechIdle);
}

void TjsglForm::SpeedButton7Click()
{
    FillIcons(kTechBusy);
}

void TjsglForm::SpeedButton8Click()
{
    FillIcons(kTechOff);
}

void TjsglForm::N1Click()
{
    FillIcons();
}

void TjsglForm::N2Click()
{
    FillIcons(kTechIdle);
}

void TjsglForm::N3Click()
{
    FillIcons(kTechBusy);
}

void TjsglForm::N4Click()
{
    FillIcons(kTechOff);
}

// Shared path of the four state buttons. The order matters: check for a row, ask, write, and only
// after a successful write touch the grid and the icons, so a failed action leaves the display as
// it was.
void TjsglForm::setState(TechnicianAction action)
{
    if (!hasTechnician())
        return;
    if (!ui::confirm(QStringLiteral("确定要改变技师状态吗？")))
        return;
    TzorvexDMForm& dm = *zorvexDMForm;
    // Taken before the action and the refresh, so the icon search below uses the technician who
    // was changed, whichever row is current afterwards.
    const QString number = dm.ADODS_jsgl.text(QStringLiteral("编号"));
    if (!ui::runAction(dm.mainADOC, [&] { SetTechnicianState(dm, number, action); }))
        return;
    ui::guarded([&] { dm.ADODS_jsgl.refresh(); });
    const int icon = stateIcon(stateOf(action));
    // Repaints the one item in place instead of refilling the list. With "08" changed, "08(小李)" is
    // cut to "08" and matches, while "108(...)" does not because the whole number is compared. If
    // the icons were not filled, or the technician is not among them, nothing happens.
    for (int r = 0; r < ListView1->count(); ++r) {
        QListWidgetItem* item = ListView1->item(r);
        if (item->text().section(QLatin1Char('('), 0, 0) == number) {
            item->setIcon(technicianIcon(icon));
            item->setData(Qt::UserRole, icon);
            break;
        }
    }
}

void TjsglForm::BitBtn5Click()
{
    setState(TechnicianAction::Stop);
}

void TjsglForm::BitBtn6Click()
{
    setState(TechnicianAction::Start);
}

void TjsglForm::BitBtn7Click()
{
    setState(TechnicianAction::Idle);
}

void TjsglForm::BitBtn8Click()
{
    setState(TechnicianAction::Busy);
}

// Hands the technician to the shift dialog by filling its public boxes before showing it. Nothing
// is saved here; that happens in TjspbForm::BitBtn1Click.
void TjsglForm::BitBtn4Click()
{
    if (!hasTechnician())
        return;
    TzorvexDMForm& dm = *zorvexDMForm;
    TjspbForm* shift = app::forms().jspbForm;
    // Loads the shift names on each call, so shifts added since the last time appear. If the query
    // fails the dialog is not opened with a partial list.
    if (!ui::guarded([&] {
            data::Dataset& list = dm.ADODS_list;
            list.close();
            list.setSQL(QStringLiteral("select [班次] from [班次] order by rowid"));
            list.open();
            shift->ComboBox1->clear();
            for (; !list.eof(); list.next())
                shift->ComboBox1->addItem(list.text(QStringLiteral("班次")));
            list.close();
        }))
        return;
    // findText gives -1 when the technician's shift is not in the list, which leaves the box
    // without a selection.
    shift->ComboBox1->setCurrentIndex(
        shift->ComboBox1->findText(dm.ADODS_jsgl.text(QStringLiteral("服务班次")), Qt::MatchExactly));
    // Setting the index from code does not emit activated, so TjspbForm::ComboBox1Change does not
    // run and the technician's own hours are shown, not the standard hours of the shift.
    shift->MaskEdit1->setText(dm.ADODS_jsgl.text(QStringLiteral("起始时间")));
    shift->MaskEdit2->setText(dm.ADODS_jsgl.text(QStringLiteral("终止时间")));
    ui::showModal(shift);
}

// The filter goes with the dataset, so a search made here does not limit the next opening.
void TjsglForm::FormClose()
{
    data::Dataset& list = zorvexDMForm->ADODS_jsgl;
    list.clearFilter();
    list.close();
}

// accept() and reject() both end in done(), as does closing the window, so this one override
// covers each way out.
void TjsglForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}
