#pragma once

#include "reception/guestquery.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

// 来宾信息查询: the registrations of the hand tags, narrowed to the guests in the house, today's
// arrivals, a period of arrival or departure, or a tag or guest name, and printed.
class TlbxxcxForm : public QDialog
{
    Q_OBJECT
public:
    explicit TlbxxcxForm(QWidget* parent = nullptr);

    // The guest list under a selection (an empty one shows every registration), a page of rows at
    // a time, titled in Panel2.
    void ShowSelection(const reception::Selection& selection, const QString& title);

    QLineEdit* Edit1;     // 手牌号/宾客姓名
    QPushButton* BitBtn1; // 查询
    QPushButton* BitBtn2; // 刷新
    QPushButton* BitBtn3; // 过滤
    QPushButton* BitBtn5; // 打印
    QLabel* Panel2;
    QTableView* DBGrid1;
    QMenu* PopupMenu1;
    QAction* N1; // 在场宾客
    QAction* N2; // 今日来宾
    QAction* N3; // 进店时间....
    QAction* N4; // 离店时间....

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn5Click();
    void N1Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void FormClose();

protected:
    void done(int result) override;

private:
    void askPeriod(const QString& caption, const QString& title, int mode);
};

namespace reception {
// The business query hub's way into the guest query, behind the gate "来宾信息查询": the guests in
// the house first.
void OpenGuestInformationQuery();
} // namespace reception
