#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One normal-mode level as the level file writes it; every list is a text split on its own
// separators when the level is built.
struct dataMap {
    std::int32_t id = 0;
    std::string tutorial;
    std::int32_t map = 0;
    std::string car;
    std::string rot_car;
    std::string mapcar;
    std::string mapfinish;
    std::string enemy;
    std::string mapenemy;
    std::string enemymove;
    std::string itemearn;
    std::string mapitem;
    std::string mapswitch;
    std::string mapdoor;
    std::string hint;
};

// A second-mode level: the same fields and what each baby needs.
struct dataMap_Mode : dataMap {
    std::string item_need;
    std::string mapitem_need;
};

struct dataJson {
    std::vector<::game::dataMap> dataMap;
};

struct dataJson_Mode {
    std::vector<::game::dataMap_Mode> dataMap;
};

template <class V>
void describe(V& v, dataMap& r) {
    v("id", r.id);
    v("tutorial", r.tutorial);
    v("map", r.map);
    v("car", r.car);
    v("rot_car", r.rot_car);
    v("mapcar", r.mapcar);
    v("mapfinish", r.mapfinish);
    v("enemy", r.enemy);
    v("mapenemy", r.mapenemy);
    v("enemymove", r.enemymove);
    v("itemearn", r.itemearn);
    v("mapitem", r.mapitem);
    v("mapswitch", r.mapswitch);
    v("mapdoor", r.mapdoor);
    v("hint", r.hint);
}

template <class V>
void describe(V& v, dataMap_Mode& r) {
    describe(v, static_cast<dataMap&>(r));
    v("item_need", r.item_need);
    v("mapitem_need", r.mapitem_need);
}

template <class V>
void describe(V& v, dataJson& r) {
    v("dataMap", r.dataMap);
}

template <class V>
void describe(V& v, dataJson_Mode& r) {
    v("dataMap", r.dataMap);
}

}  // namespace game
