/*
 * Runs one dialog for both adding a member and editing one. PrepareNew or PrepareEdit has to run
 * before each showing, because they load the boxes, set which of them are locked and set
 * IsNewMember, which decides how the save is written. The photo travels as a path in
 * MemberPhotoPath, and m_photoChosen tells a file just picked from one already stored. Saving
 * checks the boxes, gathers them into a MemberEntry, copies a picked photo, writes the entry,
 * refreshes the member list and closes the dialog.
 */
#include "members/hyxxform.h"

#include "admin/catalogue.h"
#include "app/forms.h"
#include "board/mainform.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "members/hyglform.h"
#include "members/memberrecords.h"
#include "members/photoform.h"
#include "members/photoimage.h"
#include "members/photos.h"
#include "reception/entryboxes.h"
#include "ui/enterastab.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// The photo: the right button and the double-click go to the dialog's handlers.
class PhotoLabel : public QLabel
{
public:
    explicit PhotoLabel(ThyxxForm* form) : QLabel(form), m_form(form) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLabel::mouseReleaseEvent(event);
        // The popup menu needs screen coordinates, so the global position is passed on and not the
        // one inside the label. Every button is forwarded; the dialog's handler picks out the
        // right one.
        m_form->Image1MouseUp(event->button(), event->globalPosition().toPoint());
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QLabel::mouseDoubleClickEvent(event);
        // Qt reports a double-click for any button, so without this test a fast double right-click
        // would open the photo as well as the menu.
        if (event->button() == Qt::LeftButton)
            m_form->Image1DblClick();
    }

private:
    ThyxxForm* m_form;
};

QString askForPhoto(QWidget* parent)
{
    return QFileDialog::getOpenFileName(
        parent, QStringLiteral("选择照片"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QStringLiteral("图片文件 (*.jpg *.jpeg *.bmp *.ico *.gif);;JPEG 图片 (*.jpg *.jpeg);;位图 (*.bmp);;"
                       "图标 (*.ico);;GIF 图片 (*.gif)"));
}

// Selects the item equal to text. When none matches, findText gives -1 and the box is left with
// nothing selected, so a stored value that is no longer in the list is not replaced by another
// one.
void selectText(QComboBox* box, const QString& text)
{
    box->setCurrentIndex(box->findText(text, Qt::MatchExactly));
}

QString databasePath()
{
    return zorvexDMForm->mainADOC.path();
}

} // namespace

ThyxxForm::ThyxxForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("hyxxForm"));
    setWindowTitle(QStringLiteral("会员信息"));
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    auto* left = new QGridLayout;
    auto* right = new QGridLayout;
    int leftRow = 0;
    int rightRow = 0;
    // Adds one captioned row. leftRow is captured by reference, so each call moves the next one
    // down, and the ticks placed directly between the calls have to advance it too.
    auto addLeft = [&](const QString& caption, QWidget* box) {
        left->addWidget(new QLabel(caption, this), leftRow, 0);
        left->addWidget(box, leftRow++, 1);
    };
    Edit1 = admin::textBox(this, QStringLiteral("Edit1"));
    Edit2 = admin::textBox(this, QStringLiteral("Edit2"));
    ComboBox1 = admin::listBox(this, QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("男"), QStringLiteral("女")});
    DateEdit1 = reception::dateBox(this, QStringLiteral("DateEdit1"));
    Edit3 = admin::textBox(this, QStringLiteral("Edit3"));
    ComboBox2 = admin::listBox(this, QStringLiteral("ComboBox2"));
    ComboBox2->addItems({members::kMemberInUse, members::kMemberSuspended});
    addLeft(QStringLiteral("会员编号："), Edit1);
    addLeft(QStringLiteral("会员姓名："), Edit2);
    addLeft(QStringLiteral("会员性别："), ComboBox1);
    addLeft(QStringLiteral("出生日期："), DateEdit1);
    addLeft(QStringLiteral("联系电话："), Edit3);
    addLeft(QStringLiteral("当前状态："), ComboBox2);
    CheckBox3 = admin::checkBox(this, QStringLiteral("CheckBox3"), QStringLiteral("储值卡同时享受打折优惠"));
    CheckBox4 = admin::checkBox(this, QStringLiteral("CheckBox4"), QStringLiteral("根据消费额自动增加会员积分"));
    // The tick carries its own caption and so spans both the caption and the box column.
    left->addWidget(CheckBox3, leftRow++, 0, 1, 2);
    left->addWidget(CheckBox4, leftRow++, 0, 1, 2);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFixedHeight(56);
    addLeft(QStringLiteral("备注："), Memo1);

    // The optional tick goes into a third column beside its box; that is why CheckBox1 and
    // CheckBox2 are made without a caption.
    auto addRight = [&](QWidget* caption, QWidget* box, QWidget* tick = nullptr) {
        right->addWidget(caption, rightRow, 0);
        right->addWidget(box, rightRow, 1);
        if (tick)
            right->addWidget(tick, rightRow, 2);
        ++rightRow;
    };
    ComboBox3 = admin::listBox(this, QStringLiteral("ComboBox3"));
    ComboBox3->addItems({members::kDiscountCard, members::kStoredValueCard});
    ComboBox4 = admin::listBox(this, QStringLiteral("ComboBox4"));
    Edit4 = admin::numberBox(this, QStringLiteral("Edit4"), QStringLiteral("当前积分"), false);
    addRight(new QLabel(QStringLiteral("卡类型："), this), ComboBox3);
    addRight(new QLabel(QStringLiteral("会员等级："), this), ComboBox4);
    addRight(new QLabel(QStringLiteral("当前积分："), this), Edit4);
    auto caption = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    Label11 = caption("Label11", QStringLiteral("设置卡密码："));
    Edit5 = admin::passwordBox(this, QStringLiteral("Edit5"));
    addRight(Label11, Edit5);
    Label12 = caption("Label12", QStringLiteral("确认卡密码："));
    Edit6 = admin::passwordBox(this, QStringLiteral("Edit6"));
    CheckBox1 = admin::checkBox(this, QStringLiteral("CheckBox1"), QString());
    addRight(Label12, Edit6, CheckBox1);
    Label13 = caption("Label13", QStringLiteral("卡有效期至："));
    DateEdit2 = reception::dateBox(this, QStringLiteral("DateEdit2"));
    CheckBox2 = admin::checkBox(this, QStringLiteral("CheckBox2"), QString());
    addRight(Label13, DateEdit2, CheckBox2);

    auto* photoPanel = new QGroupBox(QStringLiteral("（会员照片）"), this);
    auto* photoLayout = new QVBoxLayout(photoPanel);
    auto* photo = new PhotoLabel(this);
    Image1 = photo;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setFixedSize(120, 140);
    Image1->setFrameShape(QFrame::StyledPanel);
    Image1->setToolTip(QStringLiteral("点击右键对会员照片进行操作"));
    photoLayout->addWidget(Image1, 0, Qt::AlignCenter);
    right->addWidget(photoPanel, rightRow++, 0, 1, 3);

    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    layout->addLayout(columns);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Adds a menu entry and ties it to a handler of this dialog. The handlers take no argument, so
    // the checked flag of triggered is dropped.
    auto item = [this](const char* name, const QString& text, void (ThyxxForm::*handler)()) {
        QAction* a = PopupMenu1->addAction(text);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    N1 = item("N1", QStringLiteral("选择照片"), &ThyxxForm::N1Click);
    N2 = item("N2", QStringLiteral("放大照片"), &ThyxxForm::N2Click);
    N3 = item("N3", QStringLiteral("清除照片"), &ThyxxForm::N3Click);

    auto* buttons = new QHBoxLayout;
    BitBtn3 = admin::button(this, QStringLiteral("BitBtn3"), QStringLiteral("保存"));
    BitBtn4 = admin::button(this, QStringLiteral("BitBtn4"), QStringLiteral("取消"));
    buttons->addStretch();
    buttons->addWidget(BitBtn3);
    buttons->addWidget(BitBtn4);
    layout->addLayout(buttons);

    connect(BitBtn3, &QPushButton::clicked, this, &ThyxxForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &ThyxxForm::BitBtn4Click);
    // activated fires only when the user picks an item, not when code sets the index. The Prepare
    // methods rely on this: with currentIndexChanged, loading a member's level would run
    // ComboBox4Change and replace his points with the level's initial ones.
    connect(ComboBox3, &QComboBox::activated, this, &ThyxxForm::ComboBox3Change);
    connect(ComboBox4, &QComboBox::activated, this, &ThyxxForm::ComboBox4Change);
    // clicked, like activated, stays silent on setChecked. Code that changes these ticks therefore
    // has to call setPasswordBoxes or setExpiryBox itself.
    connect(CheckBox1, &QCheckBox::clicked, this, &ThyxxForm::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &ThyxxForm::CheckBox2Click);
    // Enter moves on, except in the remark, where it starts a new line.
    ui::EnterAsTab::install(this, true);
    ChoosePhotoFile = askForPhoto;
    FormCreate();
}

// Sets only the state that is not held in a box; the boxes get their contents from PrepareNew or
// PrepareEdit.
void ThyxxForm::FormCreate()
{
    IsNewMember = false;
    MemberPhotoPath.clear();
    m_photoChosen = false;
}

void ThyxxForm::fillLevels()
{
    // PrepareNew reads its default level in the same rowid order, so that level is also the first
    // of this list.
    admin::fillList(ComboBox4, QStringLiteral("select [会员等级] from [会员等级] order by rowid"));
}

void ThyxxForm::setPasswordBoxes(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Label11, Edit5, Label12, Edit6})
        w->setEnabled(enabled);
    // Disabled password boxes are emptied, so a password typed before the tick was removed can't
    // reach the save, and the two empty boxes still compare as equal.
    if (!enabled) {
        Edit5->clear();
        Edit6->clear();
    }
}

// Unlike the password boxes, the date is kept when disabled. The save passes it on in either case,
// together with the permanent flag.
void ThyxxForm::setExpiryBox(bool enabled)
{
    Label13->setEnabled(enabled);
    DateEdit2->setEnabled(enabled);
}

void ThyxxForm::showPhoto()
{
    // photoFile gets the database path as well, because MemberPhotoPath may be either the value
    // stored with the member or a full path just picked. A picture that can't be loaded comes back
    // null and leaves the label empty.
    const QImage picture = members::loadPhoto(members::photoFile(databasePath(), MemberPhotoPath));
    if (picture.isNull())
        Image1->clear();
    else
        Image1->setPixmap(QPixmap::fromImage(picture));
}

bool ThyxxForm::PrepareNew()
{
    QString firstLevel;
    qint64 firstPoints = 0;
    bool hasLevel = false;
    // The database is read before the boxes are reset, with the results kept in locals. On an
    // error the method returns false and IsNewMember keeps its former value.
    if (!ui::guarded([&] {
            fillLevels();
            data::Query levels(zorvexDMForm->mainADOC,
                               QStringLiteral("select [会员等级],[初始积分] from [会员等级] order by rowid limit 1"));
            levels.open();
            hasLevel = levels.hasRow();
            if (hasLevel) {
                firstLevel = levels.text(QStringLiteral("会员等级"));
                firstPoints = levels.integer(QStringLiteral("初始积分"));
            }
        }))
        return false;
    for (QLineEdit* box : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6})
        box->clear();
    Memo1->clear();
    // Index 0 is the first item added in the constructor: 男, the in-use state and the discount
    // card.
    for (QComboBox* box : {ComboBox1, ComboBox2, ComboBox3})
        box->setCurrentIndex(0);
    ComboBox4->setCurrentIndex(ComboBox4->count() > 0 ? 0 : -1);
    DateEdit1->setDate(QDate(1970, 1, 1));
    // The date counts days, not a calendar year: from 2024-01-01 it gives 2024-12-31. It stays
    // disabled until CheckBox2 is ticked.
    DateEdit2->setDate(core::today().addDays(365));
    for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
        box->setChecked(false);
    Image1->clear();
    MemberPhotoPath.clear();
    m_photoChosen = false;
    // The ticks were cleared by code, which runs no click handler, so the boxes depending on them
    // are switched off here. CheckBox3 is off because a new member starts with a discount card.
    setPasswordBoxes(false);
    setExpiryBox(false);
    CheckBox3->setEnabled(false);
    // PrepareEdit locks these, and the dialog object can be shown again for a new member, so they
    // have to be unlocked.
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox1, Edit1, ComboBox4, Edit4})
        w->setEnabled(true);
    // Without any level the points box stays empty, and the save turns that into 0.
    if (hasLevel) {
        selectText(ComboBox4, firstLevel);
        Edit4->setText(QString::number(firstPoints));
    }
    IsNewMember = true;
    return true;
}

// Copies the row into the boxes and changes nothing in the query. The levels are filled first,
// since selectText can only select a level that is already in the list.
bool ThyxxForm::PrepareEdit(const data::Query& member)
{
    if (!ui::guarded([&] { fillLevels(); }))
        return false;
    Edit1->setText(member.text(QStringLiteral("会员编号")));
    Edit2->setText(member.text(QStringLiteral("会员姓名")));
    Edit3->setText(member.text(QStringLiteral("电话")));
    Edit4->setText(QString::number(member.integer(QStringLiteral("当前积分"))));
    Edit5->clear();
    Edit6->clear();
    selectText(ComboBox1, member.text(QStringLiteral("性别")));
    selectText(ComboBox2, member.text(QStringLiteral("当前状态")));
    selectText(ComboBox3, member.text(QStringLiteral("会员卡类型")));
    selectText(ComboBox4, member.text(QStringLiteral("会员等级")));
    // A missing or unreadable date would be invalid, which a date box can't show, so the birthday
    // falls back to 1970-01-01 and the expiry below to 365 days from today.
    const QDate birthday = member.dateTime(QStringLiteral("生日")).date();
    DateEdit1->setDate(birthday.isValid() ? birthday : QDate(1970, 1, 1));
    const QDate expiry = member.dateTime(QStringLiteral("有效日期")).date();
    DateEdit2->setDate(expiry.isValid() ? expiry : core::today().addDays(365));
    Memo1->setPlainText(member.text(QStringLiteral("备注")));
    // The stored flag and the tick are opposites: 永久会员 true means CheckBox2 is off and the expiry
    // date disabled. The save inverts it back.
    const bool permanent = member.flag(QStringLiteral("永久会员"));
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(!permanent);
    CheckBox3->setChecked(member.flag(QStringLiteral("储值卡打折")));
    CheckBox4->setChecked(member.flag(QStringLiteral("消费积分")));
    MemberPhotoPath = member.text(QStringLiteral("照片"));
    m_photoChosen = false;
    showPhoto();
    // A password is not changed in this dialog once the member exists: the boxes are emptied and
    // disabled, and so is the tick that would enable them. The entry of an edit therefore carries
    // an empty password.
    setPasswordBoxes(false);
    CheckBox1->setEnabled(false);
    setExpiryBox(!permanent);
    CheckBox3->setEnabled(ComboBox3->currentText() != members::kDiscountCard);
    // The number stays fixed because the save finds the member by it. Level and points are shown
    // but can't be edited here.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, ComboBox4, Edit4})
        w->setEnabled(false);
    IsNewMember = false;
    return true;
}

// Keeps the ticks in step with the card type. Any type but the stored-value card loses the
// stored-value discount, so a tick can't remain on a disabled box. For a new member the password
// tick follows the type as well; for an existing one the password boxes stay off.
void ThyxxForm::ComboBox3Change()
{
    const bool storedValue = ComboBox3->currentText() == members::kStoredValueCard;
    if (!storedValue)
        CheckBox3->setChecked(false);
    CheckBox3->setEnabled(storedValue);
    if (IsNewMember) {
        CheckBox1->setChecked(storedValue);
        setPasswordBoxes(storedValue);
    }
}

void ThyxxForm::ComboBox4Change()
{
    // Zero is set before the lookup, so a level without a row, or a database error, doesn't leave
    // the points of the level chosen before.
    Edit4->setText(QStringLiteral("0"));
    const QString level = ComboBox4->currentText().trimmed();
    ui::guarded([&] {
        data::Query& q = zorvexDMForm->ADOQ_hydjxx;
        // The query belongs to the data module and is used again for each choice, so it is closed
        // before the new level is bound, and once more after reading.
        q.close();
        q.bind(QStringLiteral("hydj"), level);
        q.open();
        if (q.hasRow())
            Edit4->setText(QString::number(q.integer(QStringLiteral("初始积分"))));
        q.close();
    });
}

void ThyxxForm::CheckBox1Click()
{
    setPasswordBoxes(CheckBox1->isChecked());
}

void ThyxxForm::CheckBox2Click()
{
    setExpiryBox(CheckBox2->isChecked());
}

void ThyxxForm::N1Click()
{
    // An unset chooser counts as a cancelled one; both leave the present photo as it is.
    const QString file = ChoosePhotoFile ? ChoosePhotoFile(this) : QString();
    if (file.isEmpty())
        return;
    // The file is only remembered and shown here. It is copied during the save, so cancelling the
    // dialog leaves no copy behind.
    MemberPhotoPath = QFileInfo(file).absoluteFilePath();
    m_photoChosen = true;
    showPhoto();
}

void ThyxxForm::N2Click()
{
    // The picture is loaded again from its file, so the photo window gets it at full size,
    // whatever the label shows.
    const QImage picture =
        MemberPhotoPath.isEmpty() ? QImage() : members::loadPhoto(members::photoFile(databasePath(), MemberPhotoPath));
    if (picture.isNull()) {
        ui::warning(QStringLiteral("该会员照片不存在！"));
        return;
    }
    TphotoForm* window = app::forms().photoForm;
    window->Image1->setPixmap(QPixmap::fromImage(picture));
    const int mainWidth = app::forms().mainForm ? app::forms().mainForm->width() : 0;
    const int mainHeight = app::forms().mainForm ? app::forms().mainForm->height() : 0;
    // Centres the picture by the main window's size, or puts it at 0 when it is larger: a 400 wide
    // picture with a 1280 wide main window goes to (1280 - 400) / 2 = 440. Without a main window
    // the size counts as 0 and the picture goes to the top left corner.
    const int left = picture.width() > mainWidth ? 0 : (mainWidth - picture.width()) / 2;
    const int top = picture.height() > mainHeight ? 0 : (mainHeight - picture.height()) / 2;
    window->resize(picture.width(), picture.height());
    window->move(left, top);
    ui::showModal(window);
}

// Only the dialog's state is cleared. The picture file is not touched, and the member loses the
// photo when the entry is saved with an empty path.
void ThyxxForm::N3Click()
{
    MemberPhotoPath.clear();
    m_photoChosen = false;
    Image1->clear();
}

void ThyxxForm::Image1MouseUp(Qt::MouseButton button, const QPoint& globalPos)
{
    if (button == Qt::RightButton)
        PopupMenu1->popup(globalPos);
}

// Without a photo the double-click asks for one; with one it enlarges it.
void ThyxxForm::Image1DblClick()
{
    if (MemberPhotoPath.isEmpty())
        N1Click();
    else
        N2Click();
}

// Runs the checks from cheap to costly, and each failure returns with the dialog still open and
// the other entries kept. Nothing is written before all of them have passed.
void ThyxxForm::BitBtn3Click()
{
    const QString number = Edit1->text().trimmed();
    if (admin::missing(Edit1, number, QStringLiteral("会员编号不能为空！")))
        return;
    // Both sides are trimmed, as is the password stored in the entry below. Two empty boxes pass,
    // which is the normal case for a card without a password.
    if (Edit5->text().trimmed() != Edit6->text().trimmed()) {
        ui::warning(QStringLiteral("两次输入的密码不一致，请重新输入！"));
        Edit5->clear();
        Edit6->clear();
        Edit5->setFocus();
        return;
    }
    TzorvexDMForm& dm = *zorvexDMForm;
    // Only an added member needs a free number. In an edit the number is the member's own and
    // would be found.
    if (IsNewMember) {
        bool taken = false;
        if (!ui::guarded([&] { taken = members::MemberExists(dm, number); }))
            return;
        if (taken) {
            admin::refuse(Edit1, QStringLiteral("该会员编号已存在！"), QMessageBox::Warning);
            return;
        }
    }
    // integerOf reads this box below, so an empty one is given a number first.
    admin::fillEmpty({Edit4}, QStringLiteral("0"));
    members::MemberEntry entry;
    entry.number = number;
    entry.name = Edit2->text().trimmed();
    entry.sex = ComboBox1->currentText().trimmed();
    entry.kind = ComboBox3->currentText().trimmed();
    entry.level = ComboBox4->currentText().trimmed();
    entry.state = ComboBox2->currentText().trimmed();
    entry.phone = Edit3->text().trimmed();
    entry.remark = Memo1->toPlainText().trimmed();
    entry.password = Edit5->text().trimmed();
    entry.storedValueDiscount = CheckBox3->isChecked();
    entry.earnsPoints = CheckBox4->isChecked();
    // CheckBox2 means that the card expires, so the permanent flag is its opposite.
    entry.permanent = !CheckBox2->isChecked();
    entry.birthday = DateEdit1->date();
    entry.expiry = DateEdit2->date();
    entry.photo = MemberPhotoPath;
    if (!ui::guarded([&] {
            entry.points = admin::integerOf(Edit4);
            // A picture chosen now is kept as the program's own copy; a failed copy stops the save.
            if (m_photoChosen && !MemberPhotoPath.isEmpty())
                entry.photo = members::StorePhoto(databasePath(), MemberPhotoPath);
        }))
        return;
    // entry.photo may already hold the stored copy, while MemberPhotoPath and m_photoChosen are
    // still unchanged. If the write fails, the dialog stays open and a second save starts again
    // from the picked file.
    const bool saved = ui::runAction(dm.mainADOC, [&] {
        if (IsNewMember)
            members::AddMember(dm, entry, core::today());
        else
            members::UpdateMember(dm, entry);
    });
    if (!saved)
        return;
    // Only after a successful write does the photo count as stored, so it won't be copied again.
    MemberPhotoPath = entry.photo;
    m_photoChosen = false;
    // The list is read again before the dialog closes, so it already shows the change when the
    // user returns to it.
    app::forms().hyglForm->ReopenMembers();
    accept();
}

void ThyxxForm::BitBtn4Click()
{
    reject();
}
