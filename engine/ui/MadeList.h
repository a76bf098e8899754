#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// Every object of a type T (which derives from MadeList<T>) made and not yet gone, in the order
// they were made. A world holds its components in the order they were added, which for a
// component is the order it was made in: this finds the few components of a kind as a search of
// the world would, without a cast of each of its components. Main thread.
template <class T>
class MadeList {
public:
    MadeList(const MadeList&) = delete;
    MadeList& operator=(const MadeList&) = delete;

    template <class Visit>
    static void ForEachMade(Visit&& visit) {
        for (MadeList* made : List()) {
            visit(*static_cast<T*>(made));
        }
    }

protected:
    MadeList() { List().push_back(this); }
    ~MadeList() { std::erase(List(), this); }

private:
    // Never destroyed: a world held by a static may outlive any other static.
    static std::vector<MadeList*>& List() {
        static auto* list = new std::vector<MadeList*>();
        return *list;
    }
};

}  // namespace engine
