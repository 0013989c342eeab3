#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <list>
#include <utility>

/// The objects of one kind, newest first. Each keeps its address for life, and is removed by it in constant time.
template <class T>
class TypeListe {
    struct Noeud : T {
        explicit Noeud(T objet) : T(std::move(objet)) {}
        typename std::list<Noeud>::iterator place;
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
    std::list<Noeud> noeuds_;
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
