#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace data {
class Query;
}

// 会员信息: adds a member or edits one, with his photo.
class ThyxxForm : public QDialog
{
    Q_OBJECT
public:
    explicit ThyxxForm(QWidget* parent = nullptr);

    bool IsNewMember = false; // true: the save adds a member; false: it edits Edit1's
    QString MemberPhotoPath;  // the photo, "" for none: as [照片] holds it, or a file just chosen

    // Where 选择照片 asks for a picture file; "" when none was chosen. Tests replace it.
    std::function<QString(QWidget* parent)> ChoosePhotoFile;

    QLineEdit* Edit1;      // 会员编号
    QLineEdit* Edit2;      // 会员姓名
    QComboBox* ComboBox1;  // 性别
    QDateEdit* DateEdit1;  // 出生日期
    QLineEdit* Edit3;      // 联系电话
    QComboBox* ComboBox2;  // 当前状态
    QCheckBox* CheckBox3;  // 储值卡同时享受打折优惠
    QCheckBox* CheckBox4;  // 根据消费额自动增加会员积分
    QPlainTextEdit* Memo1; // 备注
    QComboBox* ComboBox3;  // 卡类型
    QComboBox* ComboBox4;  // 会员等级
    QLineEdit* Edit4;      // 当前积分
    QLabel* Label11;       // 设置卡密码：
    QLineEdit* Edit5;
    QCheckBox* CheckBox1; // sets a card password
    QLabel* Label12;      // 确认卡密码：
    QLineEdit* Edit6;
    QCheckBox* CheckBox2; // the card expires
    QLabel* Label13;      // 卡有效期至：
    QDateEdit* DateEdit2;
    QLabel* Image1; // the photo, stretched
    QMenu* PopupMenu1;
    QAction* N1;          // 选择照片
    QAction* N2;          // 放大照片
    QAction* N3;          // 清除照片
    QPushButton* BitBtn3; // 保存
    QPushButton* BitBtn4; // 取消

    // Readies the dialog for a new member: a permanent discount card of the first level with its
    // initial points, born 1970-01-01, without a password. False after a database error.
    bool PrepareNew();
    // Readies it for the member on the current row of the list.
    bool PrepareEdit(const data::Query& member);

public slots:
    void FormCreate();
    void BitBtn3Click();
    void BitBtn4Click();
    void ComboBox3Change();
    void ComboBox4Change();
    void CheckBox1Click();
    void CheckBox2Click();
    void N1Click();
    void N2Click();
    void N3Click();
    // The right button released over the photo: the photo menu at globalPos.
    void Image1MouseUp(Qt::MouseButton button, const QPoint& globalPos);
    void Image1DblClick();

private:
    void fillLevels();
    void setPasswordBoxes(bool enabled);
    void setExpiryBox(bool enabled);
    void showPhoto();
    bool m_photoChosen = false; // MemberPhotoPath is a file picked in this showing, not yet copied
};
