#pragma once

#include <QDialog>

class QFileSystemModel;
class QPushButton;
class QTreeView;

// 硬盘备份路径选择: the folder tree from which the backup window takes its folder.
class TselctdirectoryForm : public QDialog
{
    Q_OBJECT
public:
    explicit TselctdirectoryForm(QWidget* parent = nullptr);

    // Opens the tree on folder (or the home folder when it does not exist) and selects it.
    void SelectFolder(const QString& folder);
    // The folder selected in the tree; empty when none is.
    QString selectedFolder() const;

    QTreeView* ShellTreeView1;
    QPushButton* BitBtn1; // 确定
    QPushButton* BitBtn2; // 取消

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

private:
    QFileSystemModel* m_folders = nullptr; // made on first use: it watches the disk from then on
};
