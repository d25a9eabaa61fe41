#pragma once

#include <QMutex>
#include <QOpenGLFunctions>

class QOpenGLContext;
class QOpenGLShaderProgram;

namespace media {
class VideoFrame;
}

// Draws one I420 frame into the current OpenGL context: a two-triangle quad,
// BT.601 video-range conversion in the fragment shader, rotation in steps of
// 90 degrees, mirroring and cropping to fill the view. Used by one video item
// on Qt Quick's rendering thread; setSize comes from the GUI thread.
class VideoRendererOpenGL : protected QOpenGLFunctions
{
public:
    VideoRendererOpenGL(int viewWidth, int viewHeight);
    ~VideoRendererOpenGL();

    int initialize(int width, int height);
    bool hasProgram() const { return m_program != nullptr; }
    void setSize(int width, int height);
    int setStreamProperties(int zOrder, float left, float top, float right, float bottom);
    void setFrameInfo(int rotation, bool mirrored);
    // fresh: the frame is not yet in the textures (a repaint of the same one
    // draws what they hold).
    int renderFrame(const media::VideoFrame &frame, bool fresh);

private:
    int prepare();
    int pointAttributes();
    void setupTextures(int width, int height);
    void uploadPlanes(const media::VideoFrame &frame, bool fresh);
    int adjustVertices();
    void computePositions(int frameWidth, int frameHeight);

    QMutex                 m_lock;
    QOpenGLShaderProgram  *m_program = nullptr;
    QOpenGLContext        *m_context = nullptr;   // the program's and the textures' context
    GLfloat                m_vertices[20] = {
        -1, -1, 0, 1, 0,
         1, -1, 0, 0, 0,
         1,  1, 0, 0, 1,
        -1,  1, 0, 1, 1,
    };
    GLuint                 m_textures[3] = {0, 0, 0};
    int                    m_textureWidth = -1;
    int                    m_textureHeight = -1;
    int                    m_viewWidth = 0;
    int                    m_viewHeight = 0;
    int                    m_zOrder = 0;
    float                  m_left = 1.0f;
    float                  m_top = 0.0f;
    float                  m_right = 0.0f;
    float                  m_bottom = 1.0f;
    int                    m_scalingMode = 1;
    bool                   m_verticesDirty = true;
    int                    m_rotation = 0;
    bool                   m_mirrored = false;
};
