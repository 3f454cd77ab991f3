/*
 * GetMesh swaps a shared mesh for a private copy once; a mesh given to SetMesh counts as private
 * already.
 */
#include "platform/render/MeshFilter.h"

namespace ph {

PH_DEFINE_COMPONENT(MeshFilter)

std::shared_ptr<Mesh> MeshFilter::GetMesh() {
    if (!mesh) return nullptr;
    if (mesh != own_) {
        own_ = mesh->Copy();
        own_->name = mesh->name + " (Instance)";
        mesh = own_;
    }
    return mesh;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> m) {
    mesh = std::move(m);
    own_ = mesh;
}

}  // namespace ph
