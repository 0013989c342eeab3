#include "vdn/options.h"

#include "pc/disk.h"
#include "platform/text.h"

inline namespace InitFin {

std::optional<std::string> Chercher_Option(const Arguments& arguments, char lettre) {
    for (const std::string& argument : arguments) {
        // The rest keeps its case, which may be all that tells two files apart.
        const std::string debut = StrMaj(argument.substr(0, 2));
        if (debut == std::string{'/', lettre} || debut == std::string{'-', lettre})
            return pc::disk::from_host(argument.substr(2));
    }
    return std::nullopt;
}

} // namespace InitFin
