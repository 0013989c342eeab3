#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <list>
#include <memory_resource>
#include <sanitizer/asan_interface.h>
#include <utility>
#include <variant>

/// The nodes of one list. Those made one after the other lie side by side, so that walking or emptying a large list
/// runs through memory in order, where nodes scattered over the heap would each miss the cache. An emptied list keeps
/// its blocks for the next layout, which then needs no fresh pages. The address sanitizer counts a block given back as
/// freed, and so still catches a pointer kept to a deleted object.
class MemoireNoeuds : public std::pmr::unsynchronized_pool_resource {
    void* do_allocate(std::size_t taille, std::size_t alignement) override {
        void* bloc = unsynchronized_pool_resource::do_allocate(taille, alignement);
        ASAN_UNPOISON_MEMORY_REGION(bloc, taille);
        return bloc;
    }

    void do_deallocate(void* bloc, std::size_t taille, std::size_t alignement) override {
        ASAN_POISON_MEMORY_REGION(bloc, taille);
        unsynchronized_pool_resource::do_deallocate(bloc, taille, alignement);
    }
};

/// The objects of one kind, newest first. Each keeps its address for life, and is removed by it in constant time.
template <class T>
class TypeListe {
    struct Noeud : T {
        explicit Noeud(T objet) : T(std::move(objet)) {}
        typename std::pmr::list<Noeud>::iterator place;
    };

public:
    T& Inserer(T objet) {
        Noeud& noeud = noeuds_.emplace_front(std::move(objet));
        noeud.place = noeuds_.begin();
        return noeud;
    }

    /// The object must be one of this list.
    void Supprimer(const T& objet) { noeuds_.erase(static_cast<const Noeud&>(objet).place); }
    void Detruire() { noeuds_.clear(); }

    bool empty() const { return noeuds_.empty(); }
    std::size_t size() const { return noeuds_.size(); }
    T& front() { return noeuds_.front(); }
    auto begin() { return noeuds_.begin(); }
    auto end() { return noeuds_.end(); }

private:
    MemoireNoeuds memoire_;
    std::pmr::list<Noeud> noeuds_{&memoire_};
};

/// Up to `N` values, held in place.
template <class T, std::size_t N>
class Suite {
public:
    Suite() = default;
    Suite(std::initializer_list<T> valeurs) {
        for (const T& valeur : valeurs)
            push_back(valeur);
    }

    void push_back(const T& valeur) { valeurs_[taille_++] = valeur; }

    std::size_t size() const { return taille_; }
    T& operator[](std::size_t i) { return valeurs_[i]; }
    const T& operator[](std::size_t i) const { return valeurs_[i]; }
    T* begin() { return valeurs_.data(); }
    T* end() { return begin() + taille_; }
    const T* begin() const { return valeurs_.data(); }
    const T* end() const { return begin() + taille_; }

private:
    std::size_t taille_ = 0;
    std::array<T, N> valeurs_{};
};

/// One visitor from a function for each alternative of a variant.
template <class... Cas>
struct Selon : Cas... {
    using Cas::operator()...;
};
template <class... Cas>
Selon(Cas...) -> Selon<Cas...>;

/// Hashes an object by its address, for a map keyed by objects. Objects that lie close together get buckets close
/// together, so that walking a list walks such a map in order too, where a scattering hash would miss the cache.
struct Hachage_Adresse {
    template <class... T>
    std::size_t operator()(const std::variant<T*...>& objet) const {
        return std::visit([](const void* o) { return reinterpret_cast<std::uintptr_t>(o) / alignof(std::max_align_t); },
                          objet);
    }
};
