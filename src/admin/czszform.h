#pragma once

#include "admin/operators.h"

#include <QDialog>

class QModelIndex;
class QToolButton;
class QTableView;

namespace admin {
class PendingPermissionModel;
}

// 操作人员权限设置: lists the operators, adds and deletes them and switches their permissions.
class TczszForm : public QDialog
{
    Q_OBJECT
public:
    explicit TczszForm(QWidget* parent = nullptr);

    QTableView* DBGrid1;  // the operators (ADODS_gzry)
    QTableView* DBGrid2;  // the permissions of the selected operator (ADOQ_czqx)
    QToolButton* BitBtn1; // 增加
    QToolButton* BitBtn2; // 删除

    // Column widths and titles of both grids; applied whenever the permission list is reopened.
    void applyLayout();
    // Writes the switches not yet written (in the caller's transaction when there is one).
    void writeToggles();
    // Forgets them: after they were written and committed, or with their deleted operator.
    void clearToggles();
    bool hasPendingToggles() const { return !m_toggles.isEmpty(); }
    // Whether the permission row at that list position shows yes, pending switches included.
    bool shownPermission(int row) const;

public slots:
    void DBGrid1CellClick(const QModelIndex& index);
    void DBGrid2CellClick(const QModelIndex& index);
    void DBGrid2ColEnter();
    void DBGrid2ColExit();
    void BitBtn1Click();
    void BitBtn2Click();
    void FormClose();

public:
    // Every way of closing the window passes here, so FormClose always runs.
    void done(int result) override;

private:
    // Reopens the permission list for the operator on which ADODS_gzry stands.
    void reopenPermissions();

    admin::PermissionToggles m_toggles;
    admin::PendingPermissionModel* m_permissions = nullptr;
    int m_lastColumn = -1;
};
