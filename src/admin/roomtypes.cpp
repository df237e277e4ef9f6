#include "admin/roomtypes.h"

#include "data/datamodule.h"

namespace admin {

QString typeEntry(const QString& name, const QString& nature)
{
    return name + QStringLiteral("(") + nature + QStringLiteral(")");
}

bool splitTypeEntry(const QString& text, QString* name, QString* nature)
{
    const int open = text.indexOf(QLatin1Char('('));
    if (open < 0 || !text.contains(QLatin1Char(')')))
        return false;
    *name = text.left(open);
    *nature = text.mid(open + 1, qMax(0, text.size() - open - 2));
    return true;
}

QString boardTabCaption(const QString& name, const QString& nature)
{
    return nature == QStringLiteral("包间") ? name : typeEntry(name, nature);
}

QStringList typeEntries()
{
    data::Dataset& list = zorvexDMForm->ADODS_list;
    list.close();
    list.setSQL(QStringLiteral("select [项目名称],[项目性质] from [房间类型] order by rowid"));
    list.open();
    QStringList entries;
    for (; !list.eof(); list.next())
        entries << typeEntry(list.text(QStringLiteral("项目名称")), list.text(QStringLiteral("项目性质")));
    list.close();
    return entries;
}

QStringList batchNumbers(int first, int last, const QString& mark, bool markFirst)
{
    QStringList numbers;
    for (qint64 i = first; i <= last; ++i)
        numbers << (markFirst ? mark + QString::number(i) : QString::number(i) + mark);
    return numbers;
}

void insertRoomGoods(const QString& typeName, const QStringList& numbers)
{
    data::Query& type = zorvexDMForm->ADOQ_fjlxxx;
    type.close();
    type.bind(QStringLiteral("xmmc"), typeName);
    type.bind(QStringLiteral("xmxz"), QStringLiteral("包间"));
    type.open();
    // No room type of that name: the item is still written, unpriced and without time billing.
    const QString billing = type.hasRow() ? type.text(QStringLiteral("计费方式")) : QString();
    const double price = type.hasRow() ? type.real(QStringLiteral("全天房价")) : 0.0;
    type.close();

    data::Query& change = zorvexDMForm->ADOQ_change;
    for (const QString& number : numbers) {
        change.close();
        change.setSQL(QStringLiteral(
            "insert into [商品信息] ([项目编码],[项目类别],[项目名称],[单位],[单位成本],[计费方式],[预设单价],"
            "[当前库存],[进货标记],[允许兑换],[兑换积分],[销售总数],[报警库存]) "
            "values (:bm,:lb,:mc,'',0,:jffs,:dj,0,0,0,0,0,0)"));
        change.clearBindings();
        change.bind(QStringLiteral("bm"), number);
        change.bind(QStringLiteral("lb"), typeName);
        change.bind(QStringLiteral("mc"), number + QStringLiteral("包间"));
        change.bind(QStringLiteral("jffs"), billing);
        change.bind(QStringLiteral("dj"), price);
        change.execSQL();
    }
}

bool isReservedGoods(const QString& code)
{
    return code == QStringLiteral("001") || code == QStringLiteral("002");
}

bool isReservedCategory(const QString& name)
{
    return name == QStringLiteral("基础类") || name == QStringLiteral("服务类");
}

} // namespace admin
