/*
 * Declares the dialog in which IsNew, set by the two prepare methods, decides whether BitBtn1Click
 * inserts or updates.
 */
#pragma once

#include "admin/catalogue.h"

class QLineEdit;
class QPushButton;

// 技师类型设置: adds a technician type or renames it.
class TfwsdjForm : public admin::CatalogueDialog
{
    Q_OBJECT
public:
    explicit TfwsdjForm(QWidget* parent = nullptr);

    bool IsNew = false;

    // Disabled during an edit, because it is the key of the row.
    QLineEdit* Edit1; // 类型编号
    QLineEdit* Edit2; // 技师类型
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    void prepareNew() override;
    bool prepareEdit(const data::Query& row) override;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
