// The touch-key grid of the perimeter pages: its columns, how the shared key
// table is stored and loaded for the perimeter on screen, row moves, and the
// capture of a key presented to the reader.
#include "config/schema/fields_perimeters.h"
#include "config/schema/shown_text.h"
#include "config/schema/values.h"
#include "pages/perimeter_key_code.h"
#include "pages/perimeter_page.h"
#include "texts/ui_texts.h"
#include "widgets/control_grid.h"
#include "widgets/mask_edit.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <algorithm>

namespace {

namespace pm = schema::perimeters;

// Rows a little lower than the designed 20 pixels: twelve of them show
// above the reaction groups in the designed window.
constexpr int kRowHeight = 17;
constexpr int kVisibleKeyRows = 12;
constexpr int kKeyRecordSize = 32;
// The grid's designed width; the code and name columns share what the other
// columns leave.
constexpr int kDesignedWidth = 345;
constexpr int kTextColumnWidth = (kDesignedWidth - 95) / 2 - 12;

const char* const kCodeMask = "!>aaaaaaaaaaaaaaaa;1; ";
const char* const kNameMask = "aaaaaaaaaaaaaaaa;0; ";
const char* const kProfileMask = "9;0; ";

std::size_t keyBase(int slot) {
    return pm::touchKey.start(slot);
}

keycode::Bytes codeBytes(const ConfigImage& image, int slot) {
    keycode::Bytes b{};
    const std::size_t first = schema::FieldAt{&pm::code, slot}.byte();
    for (std::size_t n = 0; n < b.size(); ++n)
        b[n] = image.u8(first + n);
    return b;
}

// The name's place: its first byte and its size with the terminator.
std::size_t nameByte(int slot) {
    return schema::FieldAt{&pm::userName, slot}.byte();
}
constexpr std::size_t kNameSize = pm::userName.size;

} // namespace

QString PerimeterPage::profileRangeText() {
    return tr("Профиль ключа: от 1 до 8, пусто - без профиля");
}

QString PerimeterPage::emptyCode() {
    return QString(16, QLatin1Char(' '));
}

void PerimeterPage::buildKeyGrid() {
    using Cell = ControlGrid::Cell;
    std::vector<ControlGrid::Column> columns = {
        {QStringLiteral("№"), 20, Cell::Number},
        {schema::shownCaption(pm::code),
         kTextColumnWidth,
         Cell::Masked,
         {},
         QString::fromLatin1(kCodeMask)},
        {schema::shownCaption(pm::userName),
         kTextColumnWidth,
         Cell::Masked,
         {},
         QString::fromLatin1(kNameMask)},
        {tr(" О"), 20, Cell::Check},
        {tr(" Н"), 20, Cell::Check},
        {schema::shownCaption(pm::profile),
         35,
         Cell::Masked,
         {},
         QString::fromLatin1(kProfileMask)},
    };
    keyGrid_ = new ControlGrid(std::move(columns), kKeys, kRowHeight);
    ControlGrid* grid = keyGrid_;
    grid->setObjectName(QStringLiteral("StringGridPerimTouch"));
    // A key code is hexadecimal: the code editor takes the digits 0..9 and
    // the letters A..F only (the mask alone would take any letter, and a
    // code with a letter beyond F reads as no key, which deletes it).
    const QString hexMask = MaskEdit::parse(QString::fromLatin1(kCodeMask))
                                .qtMask.replace(QLatin1Char('n'), QLatin1Char('h'));
    grid->setEditorSetup(kCodeColumn,
                         [hexMask](MaskEdit* editor) { editor->setInputMask(hexMask); });
    grid->setEditorSetup(kProfileColumn,
                         [](MaskEdit* editor) { editor->setPlaceholderText(QStringLiteral("-")); });
    grid->setColumnAlignment(kProfileColumn, Qt::AlignCenter);
    // A typed profile is one of the eight or none: 0 and 9 would be stored
    // as none while the cell showed them.
    grid->setTextCheck(kProfileColumn, [](const QString& text) {
        const QString digit = text.trimmed();
        return digit.isEmpty() || keycode::ParseProfile(digit) != 0 ? QString()
                                                                    : profileRangeText();
    });
    // A typed name keeps no blanks around it (the mask fills its empty places
    // with blanks); a profile typed away shows "-" again.
    connect(grid, &ControlGrid::textKept, this, [grid](int row, int column) {
        if (column == kNameColumn)
            grid->setCellText(row, column, grid->cellText(row, column).trimmed());
        else if (column == kProfileColumn && grid->cellText(row, column).trimmed().isEmpty())
            grid->setCellText(row, column, QStringLiteral("-"));
    });
    // The code shows its 16 digits whole and the name as much room, the
    // numbers whole too. The two ticks keep their designed widths, their
    // headers cut where they must and whole in the tooltip; the profile's
    // header shows whole.
    grid->fitTextColumn(kCodeColumn, 16);
    grid->setColumnWidth(kNameColumn, grid->columnWidth(kCodeColumn));
    const struct {
        int column;
        int width;
    } narrow[] = {{kArmColumn, 18}, {kDisarmColumn, 18}};
    for (const auto& n : narrow) {
        grid->setColumnWidth(n.column, n.width);
        grid->setHeaderToolTip(n.column, grid->spec(n.column).header.trimmed());
    }
    // Wide enough for the grid's columns and its scroll bar: only the rows
    // scroll.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->horizontalHeader()->setFixedHeight(grid->horizontalHeader()->sizeHint().height());
    int width = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < grid->columnCount(); ++c)
        width += grid->columnWidth(c);
    grid->setFixedWidth(width);
    // At least twelve rows show.
    grid->setMinimumHeight(2 * grid->frameWidth() + grid->horizontalHeader()->height() +
                           kVisibleKeyRows * grid->rowHeight(0));
    grid->setRowsMovable(true);
    connect(grid, &ControlGrid::rowMoved, this, &PerimeterPage::keyRowMoved);
    rowSlot_ = {};
    for (int r = 0; r < kKeys; ++r)
        rowSlot_[std::size_t(r)] = r;
}

QString PerimeterPage::profileText(int row) const {
    const QString text = keyGrid_->cellText(row, kProfileColumn).trimmed();
    return text.isEmpty() ? QStringLiteral("-") : text;
}

void PerimeterPage::clearKeyRow(int row) {
    keyGrid_->setCellText(row, kCodeColumn, emptyCode());
    keyGrid_->setCellText(row, kNameColumn, QString());
    keyGrid_->setChecked(row, kArmColumn, false);
    keyGrid_->setChecked(row, kDisarmColumn, false);
    keyGrid_->setCellText(row, kProfileColumn, QStringLiteral("-"));
}

void PerimeterPage::storeKeys(ConfigImage& image, int perimeter) {
    ControlGrid* grid = keyGrid_;
    // Each row's record as it was, taken before any slot is written: a
    // moved row carries its whole record to its new slot.
    std::array<std::array<std::uint8_t, kKeyRecordSize>, kKeys> before{};
    for (int s = 0; s < kKeys; ++s)
        for (int n = 0; n < kKeyRecordSize; ++n)
            before[std::size_t(s)][std::size_t(n)] = image.u8(keyBase(s) + std::size_t(n));

    const int armBit = 2 * (perimeter - 1);
    for (int row = 0; row < kKeys; ++row) {
        const auto& old = before[std::size_t(rowSlot_[std::size_t(row)])];
        const std::size_t k = keyBase(row);
        for (int n = 0; n < kKeyRecordSize; ++n)
            image.setU8(k + std::size_t(n), old[std::size_t(n)]);

        const std::uint64_t code = keycode::Parse(grid->cellText(row, kCodeColumn));
        const keycode::Bytes bytes = keycode::ToBytes(code);
        const std::size_t codeByte = schema::FieldAt{&pm::code, row}.byte();
        for (std::size_t n = 0; n < bytes.size(); ++n)
            image.setU8(codeByte + n, bytes[n]);
        // The name as the cell holds it: loaded, or typed (and trimmed then).
        image.setTextPadded(nameByte(row), kNameSize, grid->cellText(row, kNameColumn));

        const schema::FieldAt rights{&pm::mayArm, row, 0};
        const schema::FieldAt profile{&pm::profile, row};
        if (code == 0) {
            // An empty slot holds no rights and no profile, so a key entered
            // into it later starts without any.
            image.setU8(rights.byte(), 0);
            schema::setRaw(image, profile, 0);
            continue;
        }
        // The other perimeters' rights stay with the row's key, also when
        // its code is corrected; a key entered into a slot that held none
        // starts without them (whatever an emptied slot may still hold).
        const bool wasEmpty =
            std::all_of(old.begin(), old.begin() + 8, [](std::uint8_t b) { return b == 0; });
        unsigned bits = wasEmpty ? 0u : image.u8(rights.byte());
        bits &= ~(3u << armBit);
        if (grid->isChecked(row, kArmColumn))
            bits |= 1u << armBit;
        if (grid->isChecked(row, kDisarmColumn))
            bits |= 2u << armBit;
        image.setU8(rights.byte(), std::uint8_t(bits));
        schema::setRaw(image, profile, keycode::ParseProfile(grid->cellText(row, kProfileColumn)));
    }
    // The slots now hold the rows in order.
    for (int r = 0; r < kKeys; ++r)
        rowSlot_[std::size_t(r)] = r;
}

void PerimeterPage::loadKeys(ConfigImage& image, int perimeter) {
    ControlGrid* grid = keyGrid_;
    const int armBit = 2 * (perimeter - 1);
    for (int row = 0; row < kKeys; ++row) {
        rowSlot_[std::size_t(row)] = row;
        const keycode::Bytes bytes = codeBytes(image, row);
        if (keycode::IsEmpty(bytes)) {
            clearKeyRow(row);
            continue;
        }
        grid->setCellText(row, kCodeColumn, keycode::Text(bytes));
        image.setU8(nameByte(row) + kNameSize - 1, 0); // the name's terminator
        grid->setCellText(row, kNameColumn, image.text(nameByte(row), kNameSize));
        const unsigned rights = image.u8(schema::FieldAt{&pm::mayArm, row, 0}.byte());
        grid->setChecked(row, kArmColumn, (rights >> armBit) & 1u);
        grid->setChecked(row, kDisarmColumn, (rights >> (armBit + 1)) & 1u);
        grid->setCellText(row, kProfileColumn,
                          keycode::ProfileText(schema::raw(image, {&pm::profile, row})));
    }
}

void PerimeterPage::addCapturedKey(const QString& code) {
    ControlGrid* grid = keyGrid_;
    // A code typed without its leading zeros is the same key.
    const std::uint64_t value = keycode::Parse(code);
    for (int row = 0; row < kKeys; ++row) {
        if (value != 0 && keycode::Parse(grid->cellText(row, kCodeColumn)) == value) {
            actionDescription_->setText(texts_.KeyCodeText + code + texts_.KeyExistsText);
            return;
        }
    }
    for (int row = 0; row < kKeys; ++row) {
        // A row being typed into is not empty, whatever its cells held.
        if (grid->cellText(row, kCodeColumn) != emptyCode() || grid->isEditingRow(row))
            continue;
        grid->setCellText(row, kCodeColumn, code);
        grid->setCellText(row, kNameColumn, QStringLiteral("KEY%1").arg(row + 1));
        grid->setChecked(row, kArmColumn, true);
        grid->setChecked(row, kDisarmColumn, true);
        grid->setCellText(row, kProfileColumn, QStringLiteral("-"));
        grid->scrollToCell(row, kCodeColumn);
        actionDescription_->clear();
        return;
    }
    actionDescription_->setText(texts_.MemoryFullText);
}

void PerimeterPage::keyRowMoved(int from, int to) {
    // The row's record goes with it, as its cells did.
    const int moving = rowSlot_[std::size_t(from)];
    const int step = to > from ? 1 : -1;
    for (int r = from; r != to; r += step)
        rowSlot_[std::size_t(r)] = rowSlot_[std::size_t(r + step)];
    rowSlot_[std::size_t(to)] = moving;
    // The row numbers stay in order, written bare after a move.
    for (int r = 0; r < kKeys; ++r)
        keyGrid_->setCellText(r, kNumberColumn, QString::number(r + 1));
}
