#pragma once

#include "reports/recordform.h"

// 增加费用: books an expense record (stored negative).
class TfyszForm : public reports::RecordDialog
{
    Q_OBJECT
public:
    explicit TfyszForm(QWidget* parent = nullptr);
};
