/*
 * Carries date and time fields in UTC date-times and writes them as fixed-width text, without
 * converting between zones.
 */
#include "history/ui/console_moment.h"

#include <QDateTimeEdit>

namespace calvessa {

QDateTime ConsoleMoment(const QDate& date, const QTime& time) {
    // Rebuilding the time drops its milliseconds: 10:15:30.250 becomes 10:15:30.
    return QDateTime(date, QTime(time.hour(), time.minute(), time.second()), Qt::UTC);
}

QDateTime ConsoleMoment(const QDateTime& moment) {
    return ConsoleMoment(moment.date(), moment.time());
}

std::string TimeText(const QDateTime& moment) {
    // From the fields themselves: no locale, no calendar of the system, no zone.
    const QDate d = moment.date();
    const QTime t = moment.time();
    std::string text;
    // Fills the digits from the right over a field of zeros: 7 in two digits gives "07". Digits
    // beyond the width are cut, and a negative value leaves zeros.
    const auto put = [&text](int value, int digits) {
        std::string part(static_cast<std::size_t>(digits), '0');
        for (int i = digits - 1; i >= 0 && value > 0; --i, value /= 10)
            part[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
        text += part;
    };
    put(d.year(), 4);
    text += '-';
    put(d.month(), 2);
    text += '-';
    put(d.day(), 2);
    text += ' ';
    put(t.hour(), 2);
    text += ':';
    put(t.minute(), 2);
    return text;
}

void UseConsoleTime(QDateTimeEdit& picker) { picker.setTimeSpec(Qt::UTC); }

}  // namespace calvessa
