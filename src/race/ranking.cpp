/*
 * Writes a racer's rank, as translated text, to whichever of its two labels exist, with a pop on
 * the interface one.
 */
#include "race/ranking.h"

#include "platform/tween/shortcuts.h"
#include "shell/tb_localization_manager.h"

std::string Ranking::GetRankString(int rank) {
    switch (rank) {
        case 1:
            return TBLocalizationManager::TranslateOr("RANK_1", "1st");
        case 2:
            return TBLocalizationManager::TranslateOr("RANK_2", "2nd");
        case 3:
            return TBLocalizationManager::TranslateOr("RANK_3", "3rd");
        default:
            return TBLocalizationManager::TranslateNumber("RANK_X", "{[XXX]}th", rank);
    }
}

void Ranking::SetText(int rank) {
    if (text3D) text3D->text = GetRankString(rank);
    if (rt::Text* ui = textUI.get()) {
        // last_rank starts at 0, so the first real rank pops too.
        if (rank != last_rank) {
            rt::Transform* t = ui->transform();
            // A pop still running must stop before the reset, or it would go on writing the scale.
            rt::DOKill(t);
            t->SetLocalScale(rt::Vec3::One());
            rt::DOScale(t, 2.0f, 0.03f).OnComplete([t] { rt::DOScale(t, 1.0f, 0.3f); });
        }
        ui->text = GetRankString(rank);
    }
    last_rank = rank;
}
