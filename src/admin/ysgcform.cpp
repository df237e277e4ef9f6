#include "admin/ysgcform.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>

TysgcForm::TysgcForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ysgcForm"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Panel1 = new QLabel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setAutoFillBackground(true);
    // Tag 99: the panel keeps its own look under the application's style sheet.
    Panel1->setProperty("Tag", 99);
    Panel1->setStyleSheet(QStringLiteral("background-color: rgb(192, 220, 192); font-size: 20px;"));
    layout->addWidget(Panel1);
    setFixedSize(292, 46);
}

void TysgcForm::ShowProgress(const QString& caption, const QString& text)
{
    setWindowTitle(caption);
    Panel1->setText(text);
    show();
    // Once, so that the window is on screen before the work holds the event loop.
    QApplication::processEvents();
}
