/*
 * Builds a dialog that lists the installed input methods and stores the chosen one. The first
 * button writes the current text to settingsFile and accepts; the second rejects and writes
 * nothing. The path is read at the click, so a caller may change it after construction.
 */
#include "app/srfform.h"

#include "app/inputmethod.h"
#include "app/settings.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TsrfForm::TsrfForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("srfForm"));
    settingsFile = app::settingsPath();
    setWindowTitle(QStringLiteral("设置输入法"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("请选择输入法："), this));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(app::installedInputMethods());
    // Adding items to an empty combo box selects the first one. The reset leaves nothing chosen,
    // and confirming in that state stores an empty name.
    ComboBox1->setCurrentIndex(-1);
    layout->addWidget(ComboBox1);
    auto* buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);
    layout->addWidget(new QLabel(QStringLiteral("注：软件重启后输入法设置生效！"), this));
    connect(BitBtn1, &QPushButton::clicked, this, &TsrfForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TsrfForm::BitBtn2Click);
    setFixedSize(300, 150);
}

void TsrfForm::BitBtn1Click()
{
    app::setInputMethodName(settingsFile, ComboBox1->currentText().trimmed());
    accept();
}

void TsrfForm::BitBtn2Click()
{
    reject();
}
