#pragma once
// Live instances of one component kind, in the order they were enabled. Components join in
// OnEnable and leave in OnDisable, so a list only ever holds active, enabled ones and the
// renderer never walks the scene tree.
#include <algorithm>
#include <vector>

namespace rt {

template <class T>
class Registry {
  public:
    static void Add(T* t) { List().push_back(t); }
    static void Remove(T* t) {
        auto& l = List();
        auto it = std::find(l.begin(), l.end(), t);
        if (it != l.end()) l.erase(it);
    }
    static const std::vector<T*>& All() { return List(); }

  private:
    static std::vector<T*>& List() {
        // Room for a full scene up front, so showing pooled objects does not grow it mid-game.
        static std::vector<T*> list = [] {
            std::vector<T*> l;
            l.reserve(1024);
            return l;
        }();
        return list;
    }
};

}  // namespace rt
