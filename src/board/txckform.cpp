#include "board/txckform.h"

#include "app/forms.h"
#include "board/mainform.h"
#include "data/datamodule.h"
#include "print/paintgridcell.h"
#include "ui/datasetmodel.h"

#include <QTableView>
#include <QVBoxLayout>

TtxckForm::TtxckForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("txckForm"));
    setWindowTitle(QStringLiteral("提醒窗口"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    setFixedSize(382, 146);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DBGrid1);

    // Its own look: light green cells with orange rules, the current row blue with green text.
    PaintGridCell* look = applyGridLook(DBGrid1);
    PaintGridCell::Colours colours;
    colours.selectedFill = QColor(50, 50, 250);
    colours.selectedText = QColor(165, 230, 140);
    colours.edge = QColor(255, 150, 50);
    colours.background = QColor(165, 230, 140);
    look->setColours(colours);

    if (zorvexDMForm)
        ui::bindGrid(DBGrid1, &zorvexDMForm->ADODS_jstx);
}

void ShowReminderWindow()
{
    TtxckForm* window = app::forms().txckForm;
    TmainForm* main = app::forms().mainForm;
    if (!window || !main)
        return;
    // The tick wrote the rows with statements; the grid follows the reopened list.
    zorvexDMForm->ADODS_jstx.open();
    ui::setColumnWidths(window->DBGrid1, {30, 60, 250});

    // Outer sizes, title bar and borders included, so the bottom edge ends above the main
    // window's bottom; the frame is known once the window has been shown.
    const QRect frame = main->frameGeometry();
    for (int top = frame.height(); top >= frame.height() - window->frameGeometry().height() - 10; top -= 5) {
        window->move(frame.x() + frame.width() - window->frameGeometry().width() - 5, frame.y() + top);
        window->show();
    }
}
