#pragma once

#include <QDialog>

class QLineEdit;
class QTableView;
class QToolButton;

namespace data {
class Dataset;
}

// 类型: the list of income types or of expense types, shared by the two entry dialogs.
class TfyxmForm : public QDialog
{
    Q_OBJECT
public:
    explicit TfyxmForm(QWidget* parent = nullptr);

    // 1 expense types, 2 income types; any other value writes nothing.
    int ItemKind = 0;
    // The catalogue the grid shows: ADODS_fyxm or ADODS_srxm.
    data::Dataset* DS_fyxm = nullptr;

    QToolButton* SpeedButton1; // 增加
    QToolButton* SpeedButton2; // 删除
    QToolButton* SpeedButton3; // 退出
    QLineEdit* Edit1;          // 类型名称
    QLineEdit* Edit2;          // 附加说明
    QTableView* DBGrid1;

    void setSource(data::Dataset* dataset);
    void layOutGrid();

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void FormClose();

protected:
    void done(int result) override;
};
