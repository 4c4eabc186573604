// Console time in the history dialogs. The console's clock is a wall-clock reading with
// no zone, so a picker's value never passes through the PC's time zone: a QDateTime here
// is a UTC carrier of the date and time fields, on which 02:30 of a spring-forward night
// exists and 02:30 of a fall-back night is one moment.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <string>

class QDateTimeEdit;

namespace calvessa {

// The fields of a date picker and a time picker, seconds included.
QDateTime ConsoleMoment(const QDate& date, const QTime& time);
// The wall-clock fields of any moment, carried the same way.
QDateTime ConsoleMoment(const QDateTime& moment);
// "YYYY-MM-DD hh:mm" of a moment's fields, the seconds dropped.
std::string TimeText(const QDateTime& moment);
// Makes a date or time picker hold console time.
void UseConsoleTime(QDateTimeEdit& picker);

}  // namespace calvessa
