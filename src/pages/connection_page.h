#pragma once
// Pages 2..9, "Соединение 1" .. "Соединение 8": one connection record each,
// connection N = page - 1 at image offset 68 + 36 * (N - 1).
#include "pages/connection_sources.h"
#include "pages/field_bindings.h"
#include "pages/page.h"

#include <vector>

class QCheckBox;
class QGroupBox;
class MaskEdit;
class SelectList;

class ConnectionPage : public Page {
    Q_OBJECT
public:
    explicit ConnectionPage(const UiTexts& texts, QWidget* parent = nullptr);
    ~ConnectionPage() override;

    void prepare(int pageIndex) override;
    void storePage(ConfigImage& image, int pageIndex) override;
    void loadPage(ConfigImage& image, int pageIndex) override;

    // The connection record that page `pageIndex` (2..9) shows, from 0.
    static int recordIndex(int pageIndex);
    const FieldBindings* fieldBindings() const override { return &fields_; }

    // The boxes of the voice sources group in their child order, which
    // decides the box that "Голосовое KX" keeps when it is chosen.
    std::vector<QCheckBox*> voiceGroupOrder() const;
    // The kind of a voice source box: under "Голосовое KX" only boxes of one
    // kind may be on together. 0 for a box outside the group.
    int voiceKind(const QCheckBox* box) const;

private slots:
    // The reaction list shows its long item text as a tooltip.
    void showReactionHint();
    // Under "Голосовое KX" a user click on a voice source box clears every
    // box of the group of another kind.
    void keepOneVoiceKind(QCheckBox* clicked);
    // Choosing "Голосовое KX" keeps the first box in use (and its kind) and
    // marks a rejected call as delivered.
    void applyConnectionType();

private:
    // A voice source box and its kind.
    struct VoiceSource {
        QCheckBox* box;
        int kind;
    };

    QGroupBox* buildVoiceGroup();
    QGroupBox* buildSmsGroup();
    void setTabChain();
    void bindFields();
    void clearOtherVoiceKinds(const QCheckBox* kept);

    MaskEdit* phoneEdit_ = nullptr;
    SelectList* groupList_ = nullptr;
    SelectList* transportList_ = nullptr;
    SelectList* reactionList_ = nullptr;
    SelectList* incomingCallOutputList_ = nullptr;
    SelectList* incomingCallOutputActionList_ = nullptr;

    QCheckBox* voiceEnabledBox_ = nullptr;
    SelectList* connectionTypeList_ = nullptr;
    SelectList* voiceDeliveryList_ = nullptr;
    SelectList* onLineTimeList_ = nullptr;
    QCheckBox* rejectedIsDeliveredBox_ = nullptr;
    EventSourceBoxes voiceSources_;
    std::vector<VoiceSource> voiceOrder_;

    QCheckBox* smsEnabledBox_ = nullptr;
    SelectList* messageProtocolList_ = nullptr;
    SelectList* smsDeliveryList_ = nullptr;
    SelectList* userIdList_ = nullptr;
    QCheckBox* debugModeBox_ = nullptr;
    QCheckBox* jointUseBox_ = nullptr;
    EventSourceBoxes smsSources_;

    // Hidden in the window design; the page entry shows them.
    std::vector<QWidget*> shownOnEntry_;
    FieldBindings fields_;
};
