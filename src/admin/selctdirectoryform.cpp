/*
 * Shows the folders of the disks as a tree and passes the chosen one to the backup form.
 * SelectFolder has to run before the tree has anything to show, since it creates the model on its
 * first call and then moves to the starting folder. The tree's current index is the single record
 * of the choice: SelectFolder sets it, selectedFolder reads it and BitBtn1Click writes the path
 * into the backup form's box.
 */
#include "admin/selctdirectoryform.h"

#include "admin/backupform.h"
#include "app/forms.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

TselctdirectoryForm::TselctdirectoryForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("selctdirectoryForm"));
    setWindowTitle(QStringLiteral("硬盘备份路径选择"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("选择路径"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto* groupLayout = new QVBoxLayout(group);
    ShellTreeView1 = new QTreeView(group);
    ShellTreeView1->setObjectName(QStringLiteral("ShellTreeView1"));
    ShellTreeView1->setHeaderHidden(true);
    ShellTreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    groupLayout->addWidget(ShellTreeView1);
    layout->addWidget(group, 1);
    auto* buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);
    connect(BitBtn1, &QPushButton::clicked, this, &TselctdirectoryForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TselctdirectoryForm::BitBtn2Click);
    setFixedSize(392, 311);
}

void TselctdirectoryForm::SelectFolder(const QString& folder)
{
    // Creating the model here rather than in the constructor puts off reading the disk until a
    // folder is asked for. Later calls reuse it and just move the selection.
    if (!m_folders) {
        m_folders = new QFileSystemModel(this);
        // Files are left out, so a chosen entry is a folder or a drive.
        m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
        // The model loads nothing until a root path is set.
        m_folders->setRootPath(QDir::rootPath());
        ShellTreeView1->setModel(m_folders);
        // Column 0 holds the name; size, type and date are hidden.
        for (int column = 1; column < m_folders->columnCount(); ++column)
            ShellTreeView1->hideColumn(column);
    }
    const QFileInfo info(folder);
    // An empty path, a folder that no longer exists or the path of a file falls back to the home
    // folder.
    const QString start = info.isDir() ? info.absoluteFilePath() : QDir::homePath();
    const QModelIndex index = m_folders->index(start);
    // This counts as a choice: confirming without a click returns this folder.
    ShellTreeView1->setCurrentIndex(index);
    ShellTreeView1->scrollTo(index);
}

QString TselctdirectoryForm::selectedFolder() const
{
    const QModelIndex index = ShellTreeView1->currentIndex();
    // Before the first SelectFolder there is no model, and the result is an empty string.
    return m_folders && index.isValid() ? QDir::toNativeSeparators(m_folders->filePath(index)) : QString();
}

void TselctdirectoryForm::BitBtn1Click()
{
    const QString folder = selectedFolder();
    // With nothing chosen the backup form keeps its path, though the dialog still closes as
    // accepted.
    if (!folder.isEmpty())
        app::forms().backupForm->Edit1->setText(folder);
    accept();
}

void TselctdirectoryForm::BitBtn2Click()
{
    reject();
}
