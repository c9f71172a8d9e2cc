#include "pages/server_page.h"
#include "config/schema/shown_text.h"

#include "config/schema/fields_connections.h"
#include "pages/form_builder.h"
#include "widgets/mask_edit.h"
#include "widgets/select_list.h"

#include <QCheckBox>
#include <QVBoxLayout>

using form::make;

namespace {

namespace c = schema::connections;
constexpr int kDomainName = 1;
constexpr int kDomainNameLength = 33;

} // namespace

int ServerPage::recordIndex(int pageIndex) {
    return pageIndex - pages::kServerFirst;
}

ServerPage::ServerPage(const UiTexts& texts, QWidget* parent)
    : Page(QStringLiteral("PanelServersPar"), texts, parent) {
    auto* top = form::pageLayout(this);
    Label140 = form::label("Label140", QString());
    QFont titleFont = Label140->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.15);
    Label140->setFont(titleFont);
    top->addWidget(Label140);

    CheckBoxServerEn = make<QCheckBox>("CheckBoxServerEn", tr("Разрешен"));
    top->addWidget(CheckBoxServerEn);

    auto* group = form::group("GroupBoxServerParams", tr(" Параметры сервера "));
    ComboBoxDestType =
        make<SelectList>("ComboBoxDestType", schema::shown(schema::lists::addressTypes()));
    MaskEditServerIPAddr =
        make<MaskEdit>("MaskEditServerIPAddr", QStringLiteral("!999\\.999\\.999\\.999;1; "));
    MaskEditServerPort = make<MaskEdit>("MaskEditServerPort", QStringLiteral("!99999;1; "));
    auto* grid = new QGridLayout(group);
    form::groupSpacing(grid);
    grid->addWidget(form::label("LabelDestType", tr("Тип адреса")), 0, 0);
    grid->addWidget(ComboBoxDestType, 0, 1, Qt::AlignLeft);
    grid->addWidget(form::label("LabelServerAddr", tr("Адрес")), 1, 0);
    grid->addWidget(MaskEditServerIPAddr, 1, 1, Qt::AlignLeft);
    grid->addWidget(form::label("LabelServerPort", tr("Порт")), 2, 0);
    grid->addWidget(MaskEditServerPort, 2, 1, Qt::AlignLeft);
    MaskEditServerPort->setFixedWidth(form::editWidth(MaskEditServerPort, 6, QLatin1Char('0')));
    form::fitToItems(ComboBoxDestType);
    // Room for a 33-character domain name in wide letters.
    MaskEditServerIPAddr->setFixedWidth(form::editWidth(MaskEditServerIPAddr, kDomainNameLength));
    grid->setColumnStretch(2, 1);
    top->addWidget(group);
    top->addStretch();

    connect(ComboBoxDestType, &QComboBox::activated, this, &ServerPage::ComboBoxDestTypeChange);
    fields_.bind(MaskEditServerPort, c::port, IntRule::LeadingDigits);
    fields_.bind(ComboBoxDestType, c::addressType);
    fields_.bind(CheckBoxServerEn, c::enabled);
    // IPv4 in +0..+3, or a domain name by bounded copy in +0..+33.
    fields_.custom(c::address);
}

ServerPage::~ServerPage() = default;

void ServerPage::storePage(ConfigImage& image, int pageIndex) {
    const std::size_t address = schema::FieldAt{&c::address, recordIndex(pageIndex)}.byte();
    fields_.store(image, recordIndex(pageIndex));
    if (ComboBoxDestType->currentIndex() == kDomainName) {
        // As typed, blanks included.
        image.setTextBounded(address, c::address.size, MaskEditServerIPAddr->maskedText());
    } else {
        // Only +0..+3: the rest of the field keeps what a domain name left there.
        image.setIpv4(address, fieldtext::ipv4FromMaskedText(MaskEditServerIPAddr->maskedText()));
    }
}

void ServerPage::loadPage(ConfigImage& image, int pageIndex) {
    const std::size_t address = schema::FieldAt{&c::address, recordIndex(pageIndex)}.byte();
    Label140->setText(tr("Сервер %1").arg(recordIndex(pageIndex) + 1));
    fields_.load(image, recordIndex(pageIndex));
    ComboBoxDestTypeChange();
    if (ComboBoxDestType->currentIndex() == kDomainName)
        MaskEditServerIPAddr->setMaskedText(image.text(address, c::address.size));
    else
        MaskEditServerIPAddr->setMaskedText(image.ipv4Text(address));
}

void ServerPage::ComboBoxDestTypeChange() {
    if (ComboBoxDestType->currentIndex() == kDomainName) {
        MaskEditServerIPAddr->setEditMask(QString());
        MaskEditServerIPAddr->setMaxLength(kDomainNameLength);
        MaskEditServerIPAddr->setMaskedText(QString());
    } else {
        MaskEditServerIPAddr->setEditMask(QStringLiteral("!999.999.999.999;1; "));
        MaskEditServerIPAddr->setMaskedText(QStringLiteral("000.000.000.000"));
    }
}
