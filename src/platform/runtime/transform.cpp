#include "platform/runtime/transform.h"

#include <memory>
#include <vector>

#include "platform/runtime/scene_object.h"
#include "platform/runtime/world.h"

namespace rt {

namespace {
// Caches live in fixed chunks that are never freed; a transform gives its cache back when it
// goes, so pooled objects reuse them and steady play allocates nothing.
template <class T>
class CachePool {
  public:
    T* Take() {
        if (free_.empty()) {
            constexpr size_t kChunk = 1024;
            chunks_.push_back(std::make_unique<T[]>(kChunk));
            // Room for every slot that exists, so Give never has to reallocate.
            free_.reserve(chunks_.size() * kChunk);
            // Pushed in reverse so that slots are handed out from the start of the chunk.
            for (size_t i = kChunk; i-- > 0;) free_.push_back(&chunks_.back()[i]);
        }
        T* t = free_.back();
        free_.pop_back();
        return t;
    }
    void Give(T* t) { free_.push_back(t); }

  private:
    std::vector<std::unique_ptr<T[]>> chunks_;
    std::vector<T*> free_;
};
}  // namespace

template <class T>
static CachePool<T>& Pool() {
    static auto* pool = new CachePool<T>;  // outlives every static world
    return *pool;
}

Transform::~Transform() {
    if (cache_) Pool<WorldCache>().Give(cache_);
    if (inverse_) Pool<Mat4>().Give(inverse_);
}

Transform::WorldCache& Transform::cache() const {
    if (!cache_) cache_ = Pool<WorldCache>().Take();
    return *cache_;
}

void Transform::NoteInterfaceMove() {
    owner_->world().NoteInterfaceMove(this);
}

void Transform::Invalidate() {
    // The flags go before the listeners are called, so a listener that queries the placement gets
    // fresh values.
    hasMatrix_ = hasRotation_ = hasInverse_ = false;
    ++changes_;
    for (TransformListener* l = listeners_; l; l = l->nextListener_) l->OnTransformChanged();
    for (SceneObject* ch : owner_->children()) ch->transform().Touch();
}

void Transform::AddListener(TransformListener* l) {
    l->nextListener_ = listeners_;
    listeners_ = l;
}

void Transform::RemoveListener(TransformListener* l) {
    for (TransformListener** p = &listeners_; *p; p = &(*p)->nextListener_)
        if (*p == l) {
            *p = l->nextListener_;
            l->nextListener_ = nullptr;
            return;
        }
}

const Mat4& Transform::localToWorld() const {
    if (!hasMatrix_) {
        Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
        if (Transform* p = parent())
            cache().matrix = p->localToWorld() * local;
        else
            cache().matrix = local;
        hasMatrix_ = true;
    }
    return cache_->matrix;
}

const Mat4& Transform::worldToLocal() const {
    if (!hasInverse_) {
        // Filling the matrix first keeps the rule that an inverse exists only beside a current
        // matrix; Touch does not test hasInverse_ and relies on it.
        const Mat4& m = localToWorld();
        if (!inverse_) inverse_ = Pool<Mat4>().Take();
        *inverse_ = m.Inverse();
        hasInverse_ = true;
    }
    return *inverse_;
}

Quat Transform::rotation() const {
    if (!hasRotation_) {
        if (Transform* p = parent())
            cache().rotation = (p->rotation() * localRotation_).Normalized();
        else
            cache().rotation = localRotation_;
        hasRotation_ = true;
    }
    return cache_->rotation;
}

Quat Transform::UnderParent(Quat q) const {
    // World rotation is parent * local, so local is inverse(parent) * q. Needs a parent; the
    // callers test for one.
    return (parent_->rotation().Inverse() * q).Normalized();
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    // Multiplies axis by axis and leaves rotation out: a local x scale of 2 under a parent of 3
    // gives 6. Nothing is cached, so the cost grows with depth.
    for (Transform* p = parent(); p; p = p->parent()) s = Scale(s, p->localScale_);
    return s;
}

}  // namespace rt
