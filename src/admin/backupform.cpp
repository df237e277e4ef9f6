#include "admin/backupform.h"

#include "admin/maintenance.h"
#include "admin/selctdirectoryform.h"
#include "app/forms.h"
#include "data/datamodule.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TbackupForm::TbackupForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("backupForm"));
    setWindowTitle(QStringLiteral("数据备份"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("数据备份"), this);
    heading->setObjectName(QStringLiteral("Label1"));
    heading->setAlignment(Qt::AlignCenter);
    QFont font = heading->font();
    font.setPointSize(font.pointSize() + 6);
    font.setBold(true);
    heading->setFont(font);
    layout->addWidget(heading);
    auto* path = new QHBoxLayout;
    path->addWidget(new QLabel(QStringLiteral("备份路径"), this));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    path->addWidget(Edit1, 1);
    layout->addLayout(path);
    auto* buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("备份"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("选择路径"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(BitBtn1, &QPushButton::clicked, this, &TbackupForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TbackupForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TbackupForm::BitBtn3Click);
    setFixedSize(390, 166);
}

void TbackupForm::BitBtn1Click()
{
    if (!ui::guarded([this] { admin::backupDatabase(zorvexDMForm->mainADOC, Edit1->text()); }))
        return;
    ui::warning(QStringLiteral("恭喜，您已经备份数据成功！"));
    accept();
}

void TbackupForm::BitBtn2Click()
{
    TselctdirectoryForm* chooser = app::forms().selctdirectoryForm;
    chooser->SelectFolder(Edit1->text());
    ui::showModal(chooser);
}

void TbackupForm::BitBtn3Click()
{
    reject();
}
