#include "economy/wheel_of_fortune_helper.h"

#include "core/util.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

void WheelOfFortuneHelper::Awake() {
    // The spin button turns the wheel; the progression bar wires the claims.
    if (buttonLaunch)
        buttonLaunch->onClick.AddListener<&WheelOfFortuneHelper::OnClickedLaunch>(this);
    if (_Game) _Game->random = [] { return Util::GetRandomNumber(0.0, 1.0); };
}

void WheelOfFortuneHelper::OnClickedLaunch() {
    // A refused spin returns early, so the button stays usable for another try.
    if (!_Game || !_Game->Spin()) return;
    if (buttonLaunch) buttonLaunch->interactable = false;
}

void WheelOfFortuneHelper::Init(float level) {
    gameObject()->SetActive(false);
    const size_t n = list_PrizeWheel_Reward.size();
    const int step = Step(level);
    std::vector<int> prizes;
    prizes.reserve(n);
    for (size_t k = 1; k <= n; ++k) {
        prizes.push_back(step * int(k));
        Util::Shuffle(prizes);
    }
    Util::Shuffle(prizes);
    const int top = step * int(n);
    for (size_t j = 0; j < n; ++j) {
        const bool max = prizes[j] == top;
        if (rt::PrizeWheelSegment* s = list_PrizeWheel_Reward[j].get()) {
            s->Probability = float(prizes[j]);
            if (rt::SceneObject* bg = s->gameObject()->Find("Background"))
                if (auto* g = bg->GetComponent<rt::Graphic>())
                    g->color = max ? backgroundColorMax : backgroundColorNormal;
        }
        if (j < list_PrizeWheel_Reward_text.size())
            if (rt::Text* t = list_PrizeWheel_Reward_text[j].get()) {
                t->color = max ? textColorMax : textColorNormal;
                t->text = std::to_string(prizes[j]);
                // An interface label is placed by its rectangle, anything else by its transform.
                if (auto* r = t->gameObject()->GetComponent<rt::RectTransform>())
                    r->SetAnchoredPosition({labelPosition.x, labelPosition.y});
                else
                    t->transform()->SetLocalPosition(labelPosition);
            }
    }
    gameObject()->SetActive(true);
}

float WheelOfFortuneHelper::Value(int index) const {
    if (index < 0 || size_t(index) >= list_PrizeWheel_Reward.size()) return 0;
    const auto& s = list_PrizeWheel_Reward[size_t(index)];
    return s ? s->Probability : 0;
}

void WheelOfFortuneHelper::OnCloned(const rt::CloneMap& map) {
    map.Remap(wheelOfFortuneCanvas);
    map.Remap(_Game);
    map.Remap(imageCongratulation);
    map.Remap(buttonLaunch);
    map.Remap(textCongratulation);
    map.Remap(buttonCongratulationClaim);
    map.Remap(buttonCongratulationClaimX2);
    // Both lists are walked by reference so that Remap changes the stored entries, not copies.
    for (auto& s : list_PrizeWheel_Reward) map.Remap(s);
    for (auto& t : list_PrizeWheel_Reward_text) map.Remap(t);
}
