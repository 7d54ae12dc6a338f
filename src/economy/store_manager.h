#pragma once
// The shop controller: opens and closes the shop screen, keeps the selected character,
// platform skin and camera by name, and answers the counters the unlock conditions read.
#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace rt {
class World;
}

namespace Tobrelle::Shop {

class ButtonSelectShop;
class DescriptionStore;
class PlaceHolder;

class StoreManager : public rt::Component {
  public:
    RT_COMPONENT(StoreManager)

    static inline StoreManager* instance = nullptr;

    rt::Ref<DescriptionStore> descriptionStore;
    // Lets touches reach the shop; on only while it is open.
    rt::Ref<rt::CanvasGroup> graphicRaycaster;
    rt::Ref<rt::SceneObject> m_store;
    std::vector<rt::Ref<ButtonSelectShop>> buttonSelectShops;
    std::vector<rt::Ref<PlaceHolder>> placeHolders;
    // The screen's backdrop: once the shop covers the screen, the camera clears to its colour
    // and draws nothing, which costs far less than the world and a full-screen image.
    rt::Ref<rt::Image> background;

    // Counters of the unlock conditions.
    static int coins();
    // Stores the balance and writes it into the menu's diamond label.
    static void coins(int value);
    // Takes a price from the balance (saved at once) and shows the rest; false when short.
    static bool Spend(int price);
    // The balance into the menu's diamond label.
    static void ShowCoins();
    static int maxLevel();
    static int shootCount();
    static int numberOfLose() { return -1; }                // lost games are not counted
    static int numberOfSuccessWithoutLose() { return -1; }  // nor wins in a row
    // The game scene is the active one (the games-played condition reads locked elsewhere).
    static bool InGameScene(const rt::World& w);

    bool IsOpen() const;
    static std::string CurrentCharacter();
    static std::string CurrentPlatform();
    static std::string CurrentCamera();
    static void CurrentCharacter(const std::string& name);
    static void CurrentPlatform(const std::string& name);
    static void CurrentCamera(const std::string& name);

    void OpenShop();
    void CloseShop();
    void OnClickedOpenShop();
    void OnClickedCloseShop();
    void SelectLastSelected(bool isFromClick);
    void OnClickedSelectedItem(const std::string& name, PlaceHolder* page, bool isFromClick);
    void SetSelectedItem(const std::string& name, PlaceHolder* page, bool isFromClick);
    void RefreshFillImage();
    void RefreshBadgeIcon();
    void Destroy3DUI();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    rt::Routine StartUp();
    // The open shop covers the whole screen: the world behind it is not drawn meanwhile.
    void CoverWorld(bool covered);
    rt::Ref<rt::Camera> coveredCamera_;
    unsigned savedMask_ = 0;
    rt::Color savedBackground_;
    int savedClear_ = 0;
    rt::CanvasGroup* StoreGroup() const;
    void SetRaycaster(bool on);
    PlaceHolder* Page(size_t i) const;
    std::vector<class Unlockable*> scratch_;
};

}  // namespace Tobrelle::Shop

using Tobrelle::Shop::StoreManager;
