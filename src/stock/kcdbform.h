/*
 * Supplies the transfer's answers to the questions the common document window leaves open: its
 * kind, header boxes, checks and save prompt.
 */
#pragma once

#include "stock/documentwindowgui.h"

// 库存调拨: the transfer window; moves goods from one store to another.
class TkcdbForm : public stock::DocumentWindow
{
    Q_OBJECT
public:
    explicit TkcdbForm(QWidget* parent = nullptr);
    // header() also copies this kind into the document header, so the two agree.
    stock::DocumentKind kind() const override { return stock::DocumentKind::Transfer; }

    QComboBox* ComboBox1; // 调入仓库
    QComboBox* ComboBox2; // 调出仓库
    QComboBox* ComboBox3; // 经手员工

protected:
    void prepareOwn(const QStringList& stores) override;
    void showOwn(const stock::SavedHeader& header, const QStringList& stores) override;
    bool checkHeader() override;
    QString saveQuestion() const override { return QStringLiteral("确定保存调拨单吗？"); }
    stock::DocumentHeader header() const override;
    int editMode() const override { return 4; }
};
