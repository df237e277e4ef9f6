#include "admin/userinfoform.h"

TuserinfoForm::TuserinfoForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("userinfoForm"));
    setWindowTitle(QStringLiteral("公司信息设置"));
}
