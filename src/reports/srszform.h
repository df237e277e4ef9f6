#pragma once

#include "reports/recordform.h"

// 增加收入: books an income record.
class TsrszForm : public reports::RecordDialog
{
    Q_OBJECT
public:
    explicit TsrszForm(QWidget* parent = nullptr);
};
