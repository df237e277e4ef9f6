#pragma once

#include <QString>

class TzorvexDMForm;

// Assigning technicians to services: the consumption line or its attendant, the commission
// record tied to the line, the reminder and the technician's state.
namespace reception {

inline const QString kTechnicianRefused = QStringLiteral("此技师处于非服务状态，不能选择此技师！");

// The two switches of [技师状态].
struct TechnicianSettings
{
    bool tracking = false;          // [启用状态]: a chosen technician becomes busy
    bool continuousService = false; // [连续服务]: a busy technician may serve his own tag again
};
TechnicianSettings ReadTechnicianSettings(TzorvexDMForm& dm);

// The hand tag a busy technician serves, read back from his [当前服务对象]: the text after the
// three characters of "正在为" up to the first ":" (empty without one).
QString servedHandTag(const QString& serving);

// Whether a technician may take a service for tag: a free one always; a busy one only under
// continuous service and when he serves this very tag; any other state never.
bool maySelectTechnician(const QString& state, const QString& serving, const QString& tag, bool continuousService);

// The same against his stored row and the settings; a technician not found may not be chosen.
bool TechnicianSelectable(TzorvexDMForm& dm, const QString& technician, const QString& tag);

// What the user chose in the chooser.
struct ServiceChoice
{
    QString technician;      // [技师].[编号]
    bool requested = false;  // 点单; otherwise 轮单
    int reminderMinutes = 0; // 0: no reminder
    QString minutesText;     // the minutes as typed, trimmed: the reminder's text shows them so
};

// A new service as the add-consumption window hands it over.
struct ServiceLine
{
    QString bill;
    QString tag;
    QString item;     // [消费项目] written, and the commission's [服务项目]
    QString category; // the item's [项目类别]: with code and technician type it finds the rule
    QString itemCode;
    QString billingMode;
    double quantity = 0;
    double unitPrice = 0;
    QString operatorName;
};

// Writes a new service in one transaction (joining the caller's): the line with the technician
// as attendant, the reminder when asked for, the commission record, and the technician busy
// while tracking is on. Returns the line's [编号]. Throws kTechnicianRefused when the technician
// may not (any longer) be chosen; nothing is then written.
qint64 WriteServiceLine(TzorvexDMForm& dm, const ServiceLine& line, const ServiceChoice& choice);

// A change of the attendant of a room line.
struct Reassignment
{
    QString item;     // room number + "包间": the line's name
    QString category; // the room's type
    QString itemCode; // the room number
};
struct ReassignResult
{
    qint64 line = 0;            // 0: no open line of that name, nothing was written
    QString previousTechnician; // freed; empty when the line had no commission record
};
// Gives the newest open line of that name the chosen technician, in one transaction: the
// previous technician is freed whatever the tracking switch says, his commission record is
// taken over (or one is written for the line), the reminder is written when asked for, and the
// new technician becomes busy while tracking is on. Throws kTechnicianRefused as above.
ReassignResult ReassignService(TzorvexDMForm& dm, const Reassignment& reassignment, const ServiceChoice& choice);

} // namespace reception
