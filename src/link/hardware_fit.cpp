/*
 * Reports the first connection whose type field holds the value that hardware versions 12.02 and
 * 13.02 cannot serve. For any other version the default result, which fits, is returned at once.
 */
#include "link/hardware_fit.h"

#include "config/schema/fields_connections.h"
#include "config/schema/page_numbers.h"
#include "config/schema/values.h"

#include <QCoreApplication>

namespace {
constexpr std::uint32_t kConnectionTypeKolvex = 1;
} // namespace

QString HardwareFitCaption() {
    return QCoreApplication::translate("texts", "Проверка конфигурации");
}

HardwareFit CheckConfigurationFitsHardware(const QString& hardwareVersion,
                                           const ConfigImage& image) {
    HardwareFit fit;
    // The version label's text is compared exactly.
    if (hardwareVersion != QLatin1String("12.02") && hardwareVersion != QLatin1String("13.02"))
        return fit;
    const schema::Field& type = schema::connections::connectionType;
    // Connections are numbered from 1 for the user, while element indices start at 0; connection 1
    // maps to pages::kConnectionFirst.
    for (int n = 1; n <= type.record->count; ++n) {
        if (schema::raw(image, {&type, n - 1}) != kConnectionTypeKolvex)
            continue;
        fit.fits = false;
        fit.connection = n;
        fit.pageIndex = pages::kConnectionFirst + n - 1;
        fit.message =
            QCoreApplication::translate(
                "texts", "Контроллер аппаратной версии %1 не поддерживает функцию "
                         "передачи данных CSD.\nНа вкладке \"Соединение %2\", установите "
                         "параметр \"Тип соединения\" в состояние отличное от \"Kolvex\".")
                .arg(hardwareVersion, QString::number(n));
        // Only the first misfit is reported.
        return fit;
    }
    return fit;
}
