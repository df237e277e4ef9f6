/*
 * Builds a dialog whose single label fills it without margins and stretches its picture to the
 * window; the caller sets the picture.
 */
#include "members/photoform.h"

#include <QLabel>
#include <QVBoxLayout>

TphotoForm::TphotoForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("photoForm"));
    setWindowTitle(QStringLiteral("会员照片"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    // An explicit minimum overrides the picture's own size hint, so the window can be made smaller
    // than the picture.
    Image1->setMinimumSize(1, 1);
    layout->addWidget(Image1);
}
