#pragma once

#include "stock/documentwindowgui.h"

// 报损报溢: the write-off window; books goods lost or found in excess in one store.
class TbsbyForm : public stock::DocumentWindow
{
    Q_OBJECT
public:
    explicit TbsbyForm(QWidget* parent = nullptr);
    // The type list's first entry is a loss, any other a gain.
    stock::DocumentKind kind() const override;

    QComboBox* ComboBox1; // 单据类型
    QComboBox* ComboBox2; // 选择仓库
    QComboBox* ComboBox3; // 经手员工

public slots:
    void ComboBox1Change();

protected:
    void prepareOwn(const QStringList& stores) override;
    void showOwn(const stock::SavedHeader& header, const QStringList& stores) override;
    QString saveQuestion() const override { return QStringLiteral("确定保存损溢单吗？"); }
    stock::DocumentHeader header() const override;
    int editMode() const override { return 4; }
};
