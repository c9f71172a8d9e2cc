#pragma once
// Fields of the perimeter pages (16..19): the four perimeter records, the
// mode-indication flags of perimeters 2..4 in the indication byte 2817 and the
// shared table of 32 touch-memory keys. The perimeter links of the inputs are
// declared with the input record (fields_inputs.h).
#include "config/schema/page_numbers.h"
#include "config/schema/schema.h"

namespace schema::perimeters {

namespace detail {
// Arm In mode byte of each radio button, in button order.
inline constexpr int kArmInModeValues[] = {0, 3, 2};
} // namespace detail

inline constexpr Record perimeter{.name = "perimeter",
                                  .base = 3087,
                                  .size = 51,
                                  .count = 4,
                                  .pages = perRecord(pages::kPerimeterFirst),
                                  .caption = QT_TRANSLATE_NOOP("texts", "Периметр")};
// Bits 4..6 of the indication byte; its other bits belong to the power page.
inline constexpr Record perimeterOutput{
    .name = "perimeterOutput",
    .base = 2817,
    .size = 1,
    .pages = onPages(pages::kPerimeterFirst + 1, pages::kPerimeterFirst + 3),
    .caption = QT_TRANSLATE_NOOP("texts", "Режим периметра на выходе")};
inline constexpr Record touchKey{.name = "touchKey",
                                 .base = 3292,
                                 .size = 32,
                                 .count = 32,
                                 .pages =
                                     onPages(pages::kPerimeterFirst, pages::kPerimeterFirst + 3),
                                 .caption = QT_TRANSLATE_NOOP("texts", "Ключ TOUCH")};

// Perimeter record, 51 bytes.
inline constexpr Field name{.record = &perimeter,
                            .name = "name",
                            .offset = 0,
                            .codec = Codec::Text,
                            .size = 17,
                            .caption = QT_TRANSLATE_NOOP("texts", "Название периметра")};
inline constexpr Field armDelay{.record = &perimeter,
                                .name = "armDelay",
                                .offset = 17,
                                .codec = Codec::Unsigned,
                                .caption =
                                    QT_TRANSLATE_NOOP("texts", "Задержка перехода в режим ОХРАНА"),
                                .min = 0,
                                .max = 240,
                                .unit = QT_TRANSLATE_NOOP("texts", "Сек.")};
// Loading a byte with no button (1, 4..255) keeps the button selected before.
inline constexpr Field armInMode{
    .record = &perimeter,
    .name = "armInMode",
    .offset = 18,
    .codec = Codec::List,
    .caption = QT_TRANSLATE_NOOP("texts", "Режим входа [Arm In]"),
    .items = lists::perimeterArmInModes,
    .map = {.kind = MapKind::Values, .values = detail::kArmInModeValues}};
inline constexpr Field armActions{.record = &perimeter,
                                  .name = "armActions",
                                  .offset = 19,
                                  .codec = Codec::List,
                                  .count = 7,
                                  .caption = QT_TRANSLATE_NOOP("texts", "Переход в режим ОХРАНА"),
                                  .items = lists::outputActions};
inline constexpr Field disarmActions{.record = &perimeter,
                                     .name = "disarmActions",
                                     .offset = 26,
                                     .codec = Codec::List,
                                     .count = 7,
                                     .caption = QT_TRANSLATE_NOOP("texts", "Переход в НАБЛЮДЕНИЕ"),
                                     .items = lists::outputActions};
inline constexpr Field countdownActions{.record = &perimeter,
                                        .name = "countdownActions",
                                        .offset = 33,
                                        .codec = Codec::List,
                                        .count = 7,
                                        .caption =
                                            QT_TRANSLATE_NOOP("texts", "Начат обратный отсчет"),
                                        .items = lists::outputActions};
inline constexpr Field unused40{
    .record = &perimeter, .name = "unused40", .offset = 40, .codec = Codec::Reserved, .size = 7};
// Hidden lists, still stored and loaded.
inline constexpr Field armProfile{
    .record = &perimeter,
    .name = "armProfile",
    .offset = 47,
    .codec = Codec::List,
    .caption = QT_TRANSLATE_NOOP("texts", "Профиль при переходе в режим ОХРАНА"),
    .items = lists::perimeterProfileChoices};
inline constexpr Field disarmProfile{
    .record = &perimeter,
    .name = "disarmProfile",
    .offset = 48,
    .codec = Codec::List,
    .caption = QT_TRANSLATE_NOOP("texts", "Профиль при переходе в НАБЛЮДЕНИЕ"),
    .items = lists::perimeterProfileChoices};
inline constexpr Field countdownProfile{
    .record = &perimeter,
    .name = "countdownProfile",
    .offset = 49,
    .codec = Codec::List,
    .caption = QT_TRANSLATE_NOOP("texts", "Профиль при начале обратного отсчета"),
    .items = lists::perimeterProfileChoices};
inline constexpr Field cleared50{.record = &perimeter,
                                 .name = "cleared50",
                                 .offset = 50,
                                 .codec = Codec::Cleared,
                                 .caption =
                                     QT_TRANSLATE_NOOP("texts", "Не используется, записывается 0")};

// Element e: perimeter e + 2 shows its mode on output e + 1; edited on that
// perimeter's page only. Perimeter 1 always shows its mode on ARMOut.
inline constexpr Field showMode{
    .record = &perimeterOutput,
    .name = "showMode",
    .offset = 0,
    .codec = Codec::Bit,
    .lo = 4,
    .hi = 4,
    .count = 3,
    .caption = QT_TRANSLATE_NOOP("texts", "Отображать режим (ОХРАНА/НАБЛЮДЕНИЕ) на выходе"),
    .pages = perElement(pages::kPerimeterFirst + 1)};

// Touch-memory key record, 32 bytes. A slot whose code is all zero is empty:
// its name, permissions and profile are not shown.
inline constexpr Field code{.record = &touchKey,
                            .name = "code",
                            .offset = 0,
                            .codec = Codec::KeyCode,
                            .size = 8,
                            .caption = QT_TRANSLATE_NOOP("texts", "Код ключа TOUCH")};
inline constexpr Field userName{.record = &touchKey,
                                .name = "userName",
                                .offset = 8,
                                .codec = Codec::Text,
                                .size = 17,
                                .caption = QT_TRANSLATE_NOOP("texts", "Имя пользователя"),
                                // A loaded name is stored as it was; a typed one
                                // is trimmed as it is typed.
                                .text = TextRule{TextCopy::Padded, Trim::None}};
// Two bits per perimeter e + 1: arming at bit 2e, disarming at bit 2e + 1.
inline constexpr Field mayArm{.record = &touchKey,
                              .name = "mayArm",
                              .offset = 25,
                              .codec = Codec::Bit,
                              .lo = 0,
                              .hi = 0,
                              .count = 4,
                              .strideBits = 2,
                              .caption = QT_TRANSLATE_NOOP("texts/touchKey", "О"),
                              .pages = perElement(pages::kPerimeterFirst)};
inline constexpr Field mayDisarm{.record = &touchKey,
                                 .name = "mayDisarm",
                                 .offset = 25,
                                 .codec = Codec::Bit,
                                 .lo = 1,
                                 .hi = 1,
                                 .count = 4,
                                 .strideBits = 2,
                                 .caption = QT_TRANSLATE_NOOP("texts/touchKey", "Н"),
                                 .pages = perElement(pages::kPerimeterFirst)};
// Shown as "-" when 0; a typed value outside 1..8 is stored as 0.
inline constexpr Field profile{.record = &touchKey,
                               .name = "profile",
                               .offset = 26,
                               .codec = Codec::Unsigned,
                               .lo = 0,
                               .hi = 3,
                               .caption = QT_TRANSLATE_NOOP("texts", "Проф."),
                               .min = 0,
                               .max = 8};
inline constexpr Field unused26{.record = &touchKey,
                                .name = "unused26",
                                .offset = 26,
                                .codec = Codec::Reserved,
                                .lo = 4,
                                .hi = 7};
inline constexpr Field unused27{
    .record = &touchKey, .name = "unused27", .offset = 27, .codec = Codec::Reserved, .size = 5};

inline constexpr const Record* kRecords[] = {&perimeterOutput, &perimeter, &touchKey};
inline constexpr const Field* kFields[] = {
    &showMode,   &name,          &armDelay,         &armInMode,
    &armActions, &disarmActions, &countdownActions, &unused40,
    &armProfile, &disarmProfile, &countdownProfile, &cleared50,
    &code,       &userName,      &mayArm,           &mayDisarm,
    &profile,    &unused26,      &unused27};

} // namespace schema::perimeters
