/*
 * Shows a fixed product description in a small window of fixed size. The constructor builds
 * everything, and the only action is the button that closes the window.
 */
#include "admin/xtjsform.h"

#include "admin/catalogue.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TxtjsForm::TxtjsForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("xtjsForm"));
    setWindowTitle(QStringLiteral("软件简介"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("休闲洗浴管理系统介绍"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    // palette() and font() give the label's current values, so a copy is changed and set back; the
    // other colours and font attributes stay as they were.
    QPalette heading = Label1->palette();
    heading.setColor(QPalette::WindowText, Qt::red);
    Label1->setPalette(heading);
    QFont font = Label1->font();
    font.setBold(true);
    Label1->setFont(font);
    layout->addWidget(Label1);

    Memo1 = admin::noteBox(
        this, QStringLiteral(
                  "澜岳休闲洗浴管理系统 7.1 是为洗浴中心、桑拿、足浴等休闲场所设计的前台与后台管理软件。\n\n"
                  "前台以手牌和房间看板为中心，完成顾客开单、增加消费、宾客预订、更换手牌、合并帐单和宾客结帐；"
                  "按时计费的项目按分钟自动计价，技师按轮钟排班并提醒到钟。\n\n"
                  "会员管理提供会员卡登记、充值、转帐、积分兑换和消费查询；商品管理提供采购进货、退货、"
                  "库存调拨、报损报溢、库存查询和成本分析；营业查询提供收银明细、结帐单、服务生提成和营业报表。\n\n"
                  "系统维护提供操作人员与权限设置、数据备份与恢复、数据压缩与清理。"));
    // Stretch 1 gives the text all the height that the heading and the button leave over.
    layout->addWidget(Memo1, 1);

    BitBtn1 = new QPushButton(QStringLiteral("关闭"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    layout->addWidget(BitBtn1, 0, Qt::AlignCenter);
    connect(BitBtn1, &QPushButton::clicked, this, &TxtjsForm::BitBtn1Click);
    setFixedSize(277, 248);
}

void TxtjsForm::BitBtn1Click()
{
    // There is nothing to confirm, so closing by the button reports the same result as Escape.
    reject();
}
