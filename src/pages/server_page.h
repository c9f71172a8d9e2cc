#pragma once
// Pages 11..13, "Сервер 1" .. "Сервер 3": server K = page - 10, its record at
// image offset 2940 + 44 * (K - 1): whether it is used, its address (IPv4 or
// domain name) and its port.
#include "pages/field_bindings.h"
#include "pages/page.h"

class MaskEdit;
class SelectList;

class ServerPage : public Page {
    Q_OBJECT
public:
    explicit ServerPage(const UiTexts& texts, QWidget* parent = nullptr);
    ~ServerPage() override;

    void storePage(ConfigImage& image, int pageIndex) override;
    void loadPage(ConfigImage& image, int pageIndex) override;

    // The server record that page `pageIndex` (11..13) shows, from 0.
    static int recordIndex(int pageIndex);
    const FieldBindings* fieldBindings() const override { return &fields_; }

private slots:
    // Switches the address edit between the IPv4 mask and free text; the
    // typed address is dropped.
    void applyAddressType();

private:
    QLabel* heading_ = nullptr; // "Сервер K"
    SelectList* addressTypeList_ = nullptr;
    MaskEdit* addressEdit_ = nullptr;
    FieldBindings fields_;
};
