#include "platform/visual/MeshFilter.h"

#include <string>

namespace ph {

PH_DEFINE_COMPONENT(MeshFilter)

std::shared_ptr<Mesh> MeshFilter::GetMesh() {
    if (!mesh) return nullptr;
    if (mesh != own_) {
        // A copy of a copy (an object copied after it took its own mesh) keeps a single suffix.
        static const std::string kSuffix = " (Instance)";
        bool copied =
            mesh->name.size() >= kSuffix.size() &&
            mesh->name.compare(mesh->name.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0;
        own_ = mesh->Copy();
        if (!copied) own_->name += kSuffix;
        mesh = own_;
    }
    return mesh;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> m) {
    mesh = std::move(m);
    own_ = mesh;
}

}  // namespace ph
