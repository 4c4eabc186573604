#include "history/ui/failure_reason.h"

#include <cerrno>

namespace calvessa {
namespace {

QString TranslatedReason(int error) {
    switch (error) {
        case ENOENT:
            //% "the file or folder does not exist"
            return qtTrId("IDP_REASON_NOT_FOUND");
        case EACCES:
        case EPERM:
            //% "access is not allowed"
            return qtTrId("IDP_REASON_NO_ACCESS");
        case ENOSPC:
        case EDQUOT:
            //% "the disk is full"
            return qtTrId("IDP_REASON_DISK_FULL");
        case EROFS:
            //% "the disk can only be read"
            return qtTrId("IDP_REASON_READ_ONLY");
        case EISDIR:
            //% "it is a folder"
            return qtTrId("IDP_REASON_IS_FOLDER");
        case ENOTDIR:
            //% "a part of the path is not a folder"
            return qtTrId("IDP_REASON_NOT_FOLDER");
        case ENAMETOOLONG:
            //% "the name is too long"
            return qtTrId("IDP_REASON_NAME_TOO_LONG");
        case EIO:
            //% "the disk could not be read or written"
            return qtTrId("IDP_REASON_DISK_ERROR");
        case EADDRINUSE:
            //% "another program is using it"
            return qtTrId("IDP_REASON_IN_USE");
        case EADDRNOTAVAIL:
            //% "the address is not one of this computer's"
            return qtTrId("IDP_REASON_NO_ADDRESS");
        default:
            return {};
    }
}

}  // namespace

QString FailureReason(int error, const std::string& systemText) {
    const QString system = QString::fromStdString(systemText);
    const QString reason = TranslatedReason(error);
    if (reason.isEmpty()) return system;
    if (system.isEmpty()) return reason;
    return reason + QStringLiteral(" (") + system + QLatin1Char(')');
}

QString ShortFailureReason(int error, const std::string& systemText) {
    const QString reason = TranslatedReason(error);
    return reason.isEmpty() ? QString::fromStdString(systemText) : reason;
}

}  // namespace calvessa
