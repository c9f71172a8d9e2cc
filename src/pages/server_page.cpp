/*
 * Edits one of the server records, the page index choosing the record through recordIndex. Port,
 * address type and the enabled box are bound fields that FieldBindings stores and loads, while the
 * address is stored and loaded by hand because its form in the image follows the address type: a
 * bounded text for a domain name, four bytes for an IPv4 address.
 */
#include "pages/server_page.h"

#include "config/schema/fields_connections.h"
#include "pages/connection_captions.h"
#include "pages/form_builder.h"
#include "widgets/mask_edit.h"
#include "widgets/select_list.h"

#include <QCheckBox>
#include <QVBoxLayout>

using form::make;

namespace {

namespace c = schema::connections;
// Index 1 of the address type list is the domain name; any other index is handled as an IPv4
// address.
constexpr int kDomainName = 1;
constexpr int kDomainNameLength = 33;

} // namespace

// Page pages::kServerFirst shows record 0, the pages after it records 1, 2 and so on.
int ServerPage::recordIndex(int pageIndex) {
    return pageIndex - pages::kServerFirst;
}

ServerPage::ServerPage(const UiTexts& texts, QWidget* parent)
    : Page(QStringLiteral("PanelServersPar"), texts, parent) {
    auto* top = form::pageLayout(this);
    heading_ = form::label("Label140", QString());
    QFont titleFont = heading_->font();
    titleFont.setBold(true);
    // The heading is bold and 15 % larger than the label's font.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.15);
    heading_->setFont(titleFont);
    top->addWidget(heading_);

    auto* enabled = fieldcaption::box("CheckBoxServerEn", c::enabled);
    top->addWidget(enabled);

    auto* group = form::group("GroupBoxServerParams", tr(" Параметры сервера "));
    addressTypeList_ =
        make<SelectList>("ComboBoxDestType", schema::shown(schema::lists::addressTypes()));
    addressEdit_ =
        make<MaskEdit>("MaskEditServerIPAddr", QStringLiteral("!999\\.999\\.999\\.999;1; "));
    auto* port = make<MaskEdit>("MaskEditServerPort", QStringLiteral("!99999;1; "));
    auto* grid = new QGridLayout(group);
    form::groupSpacing(grid);
    grid->addWidget(fieldcaption::label("LabelDestType", c::addressType, addressTypeList_), 0, 0);
    grid->addWidget(addressTypeList_, 0, 1, Qt::AlignLeft);
    // "Адрес" in the server's group on the server's own page.
    grid->addWidget(fieldcaption::label("LabelServerAddr", tr("Адрес"), addressEdit_), 1, 0);
    grid->addWidget(addressEdit_, 1, 1, Qt::AlignLeft);
    grid->addWidget(fieldcaption::label("LabelServerPort", c::port, port), 2, 0);
    grid->addWidget(port, 2, 1, Qt::AlignLeft);
    port->setFixedWidth(form::editWidth(port, 6, QLatin1Char('0')));
    form::fitToItems(addressTypeList_);
    // Room for a 33-character domain name in wide letters.
    addressEdit_->setFixedWidth(form::editWidth(addressEdit_, kDomainNameLength));
    grid->setColumnStretch(2, 1);
    top->addWidget(group);
    top->addStretch();

    connect(addressTypeList_, &QComboBox::activated, this, &ServerPage::applyAddressType);
    fields_.bind(port, c::port, IntRule::LeadingDigits);
    fields_.bind(addressTypeList_, c::addressType);
    fields_.bind(enabled, c::enabled);
    // IPv4 in +0..+3, or a domain name by bounded copy in +0..+33.
    fields_.custom(c::address);
}

ServerPage::~ServerPage() = default;

void ServerPage::storePage(ConfigImage& image, int pageIndex) {
    // The address field's byte offset within the record this page shows.
    const std::size_t address = schema::FieldAt{&c::address, recordIndex(pageIndex)}.byte();
    // The bound fields, the address type among them, are stored before the address, which is
    // written by the type chosen in the list.
    fields_.store(image, recordIndex(pageIndex));
    if (addressTypeList_->currentIndex() == kDomainName) {
        // As typed, blanks included.
        image.setTextBounded(address, c::address.size, addressEdit_->maskedText());
    } else {
        // Only +0..+3: the rest of the field keeps what a domain name left there.
        image.setIpv4(address, fieldtext::ipv4FromMaskedText(addressEdit_->maskedText()));
    }
}

void ServerPage::loadPage(ConfigImage& image, int pageIndex) {
    const std::size_t address = schema::FieldAt{&c::address, recordIndex(pageIndex)}.byte();
    heading_->setText(tr("Сервер %1").arg(recordIndex(pageIndex) + 1));
    fields_.load(image, recordIndex(pageIndex));
    // The type is applied before the address is set because applyAddressType resets the edit's
    // text; in the other order the loaded address would be lost.
    applyAddressType();
    if (addressTypeList_->currentIndex() == kDomainName)
        addressEdit_->setMaskedText(image.text(address, c::address.size));
    else
        addressEdit_->setMaskedText(image.ipv4Text(address));
}

void ServerPage::applyAddressType() {
    if (addressTypeList_->currentIndex() == kDomainName) {
        addressEdit_->setEditMask(QString());
        addressEdit_->setMaxLength(kDomainNameLength);
        // Switching to a domain name leaves the edit empty, with at most 33 characters.
        addressEdit_->setMaskedText(QString());
    } else {
        addressEdit_->setEditMask(QStringLiteral("!999.999.999.999;1; "));
        // Switching to IPv4 shows a zero address in the mask.
        addressEdit_->setMaskedText(QStringLiteral("000.000.000.000"));
    }
}
