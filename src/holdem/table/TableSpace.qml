pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Cardroom.Holdem
import Cardroom.Platform
import Cardroom.Shell

// The table in 3D, with the places and the templates of what moves over it.
View3D {
    id: view

    required property ScreenCanvas canvas
    required property TableLayout layout
    readonly property alias root: root
    readonly property alias deck: deck
    readonly property var chipRoots: [nine, six, three]
    readonly property alias potRoot: pot
    readonly property alias felt: table.sprite
    readonly property alias drawn: mainView.drawn
    readonly property Component card: Component { SolidCard { shape: cardShape } }

    // A 3D view draws one pixel for each unit of its own size, however it is scaled. So it covers the canvas
    // but is measured in the window's units.
    width: Math.round(canvas.width * canvas.scale)
    height: Math.round(canvas.height * canvas.scale)
    scale: 1 / canvas.scale
    transformOrigin: Item.TopLeft
    camera: camera
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Transparent
        antialiasingMode: SceneEnvironment.SSAA
        antialiasingQuality: SceneEnvironment.Medium
    }

    MainView { id: mainView }
    PhysicsWorld {}
    ObjectArray { packName: "WinFx"; objects: [winEffect] }

    Component {
        id: winEffect

        Sunburst {
            objectName: "WinFx"
            rays: rayMaterial

            Lifetime { seconds: 2.4 }
        }
    }

    PerspectiveCamera {
        id: camera
        position: view.layout.eye
        eulerRotation.x: -view.layout.pitch
        fieldOfView: view.layout.fieldOfView(view.canvas.height)
        clipNear: view.layout.distance / 2
        clipFar: view.layout.distance * 2
    }
    DirectionalLight { eulerRotation: Qt.vector3d(-72, -35, 0); brightness: 0.95; ambientColor: "#585858" }

    RoundedSolid {
        id: cardShape
        core: Qt.size(1.9, 2.78)
        cornerSteps: 3
        profile: [Qt.point(0, 0), Qt.point(0.15, 0), Qt.point(0.15, 0), Qt.point(0.15, -0.02)]
    }
    SpriteMaterial { id: rayMaterial; sprite: "fx/rays"; lighting: DefaultMaterial.NoLighting }

    Node {
        id: root
        objectName: "3DRoot"

        Node {
            objectName: "3DModel"

            Model {
                id: table

                property alias sprite: cloth.sprite

                objectName: "Table"
                y: -0.02
                eulerRotation.y: view.layout.portrait ? 90 : 0
                scale: Qt.vector3d(1, 1, 1).times(view.layout.tableScale)
                materials: SpriteMaterial {
                    id: cloth

                    readonly property real windowPixels: Math.max(view.width, view.height, 1) * view.Screen.devicePixelRatio

                    ground: "#14100e"
                    // No finer than the window, in eighths of the felt's 2048 pixels.
                    density: Math.min(Math.ceil(windowPixels / 256) / 8, 1)
                }

                // The cloth, the trim and the padded rail, at the radii that the felts are painted for.
                geometry: RoundedSolid {
                    core: Qt.size(32, 0)
                    cornerSteps: 32
                    profile: [Qt.point(0, 0), Qt.point(13.1, 0), Qt.point(13.1, 0), Qt.point(13.2, 0.2),
                              Qt.point(13.8, 0.25), Qt.point(13.8, 0.25), Qt.point(13.95, 0.7), Qt.point(14.35, 1.05),
                              Qt.point(14.9, 1.15), Qt.point(15.4, 1), Qt.point(15.8, 0.55), Qt.point(15.95, 0),
                              Qt.point(15.8, -0.7), Qt.point(15.2, -1.4)]
                }
            }
            Sunburst { objectName: "Winner"; visible: false; scale: Qt.vector3d(8, 8, 8); rays: rayMaterial; duration: 4000 }
        }

        Node { id: deck; objectName: "Deck"; position: view.layout.onFelt(view.layout.deck).plus(Qt.vector3d(0, 1.5, 0)) }
        ChipSet { objectName: "ChipPack" }

        Node {
            objectName: "Anchors"

            ChipAnchors { id: nine; objectName: "9"; layout: view.layout; places: view.layout.nine; sitCount: 9 }
            ChipAnchors { id: six; objectName: "6"; layout: view.layout; places: view.layout.six; sitCount: 6 }
            ChipAnchors { id: three; objectName: "3"; layout: view.layout; places: view.layout.three; sitCount: 3 }
            ChipAnchors {
                id: pot
                objectName: "Pot"
                layout: view.layout
                places: [{seat: Qt.point(0, 0), bet: view.layout.pot}]
                offsets: [[0, 0], [2.7, 0], [-2.7, 0], [5.4, 0], [-5.4, 0]]
            }
        }
    }
}
