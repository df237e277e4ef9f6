/*
 * Shows the birthday list in a fixed-size dialog with a blinking picture, and stores whether the
 * list is wanted in future. The grid is bound to the shared dataset ADODS_srtx, which this class
 * closes but does not open. Only the button saves the tick; Esc and the title bar close without
 * saving. Each way of closing ends in FormClose, and the blinking timer runs only between
 * showEvent and hideEvent.
 */
#include "board/mrtxform.h"

#include "data/datamodule.h"
#include "print/paintgridcell.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

TmrtxForm::TmrtxForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("mrtxForm"));
    setWindowTitle(QStringLiteral("会员生日提醒"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* strip = new QFrame(this);
    strip->setObjectName(QStringLiteral("Panel1"));
    strip->setFixedWidth(80);
    // Without this a child frame does not paint its Window colour, and the grey set below would
    // not show.
    strip->setAutoFillBackground(true);
    QPalette grey = strip->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    strip->setPalette(grey);
    Image1 = new QLabel(strip);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    Image1->setAlignment(Qt::AlignCenter);
    auto* stripLayout = new QVBoxLayout(strip);
    stripLayout->addWidget(Image1);
    stripLayout->addStretch();

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    applyGridLook(DBGrid1);
    // Without the data module the window can still be built; its grid then has no model.
    if (zorvexDMForm)
        ui::bindGrid(DBGrid1, &zorvexDMForm->ADODS_srtx);

    // Starts unticked, so the stored setting must be put in before the window is shown, or closing
    // by the button switches the list off.
    CheckBox1 = new QCheckBox(QStringLiteral("软件启动显示本窗口"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    BitBtn1 = new QPushButton(QStringLiteral("关闭"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    connect(BitBtn1, &QPushButton::clicked, this, &TmrtxForm::BitBtn1Click);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(CheckBox1);
    bottom->addStretch();
    bottom->addWidget(BitBtn1);
    auto* right = new QVBoxLayout;
    right->addWidget(DBGrid1);
    right->addLayout(bottom);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 8, 8);
    layout->addWidget(strip);
    layout->addLayout(right);
    setFixedSize(440, 260);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(600);
    connect(Timer1, &QTimer::timeout, this, &TmrtxForm::Timer1Timer);
}

void TmrtxForm::Timer1Timer()
{
    // isVisible() is false for a child of a hidden window, so the toggle is meaningful only while
    // the window is on screen.
    Image1->setVisible(!Image1->isVisible());
}

void TmrtxForm::BitBtn1Click()
{
    // Unticking the box switches the list off for the following log-ins.
    const bool ok = ui::guarded([this] {
        data::Query& q = zorvexDMForm->ADOQ_change;
        q.setSQL(QStringLiteral("update [会员设置] set [启用提醒]=:qytx"));
        q.bind(QStringLiteral("qytx"), CheckBox1->isChecked());
        q.execSQL();
    });
    // When saving fails the window stays open, so the choice is not lost unnoticed.
    if (!ok)
        return;
    close();
}

void TmrtxForm::FormClose()
{
    if (zorvexDMForm)
        zorvexDMForm->ADODS_srtx.close();
}

void TmrtxForm::closeEvent(QCloseEvent* event)
{
    // For a visible dialog QDialog::closeEvent calls reject(), so FormClose can run twice in one
    // closing and must bear repetition.
    FormClose();
    QDialog::closeEvent(event);
}

void TmrtxForm::reject()
{
    FormClose();
    QDialog::reject();
}

void TmrtxForm::showEvent(QShowEvent* event)
{
    // The last showing may have ended in the dark half of a blink.
    Image1->setVisible(true);
    Timer1->start();
    QDialog::showEvent(event);
}

void TmrtxForm::hideEvent(QHideEvent* event)
{
    Timer1->stop();
    QDialog::hideEvent(event);
}
